#include "InputEditor.h"

InputEditor::InputEditor(InputSection section, QWidget* parent) : QWidget(parent, Qt::Dialog), section_(section) {}

void InputEditor::ShowInputs(const ProjectInputs& values)
{
    values_.TakeSection(section_, values);
    inputs_.Show(values_);
    Edited(nullptr);
}

void InputEditor::UpdateStore()
{
    if (!drivesStore_) return;
    DeriveStore();
    emit paramsChanged();
}

void InputEditor::SetDrivesStore(bool on)
{
    drivesStore_ = on;
    UpdateStore();
}

void InputEditor::Edited(QObject* sender)
{
    ReadEdited(sender);
    UpdateStore();
}

void InputEditor::ReadEdited(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender)) inputs_.ReadOne(widget, values_);
}
