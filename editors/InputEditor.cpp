#include "InputEditor.h"

#include <QScrollArea>
#include <QVBoxLayout>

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

void InputEditor::HoldPages(QWidget* pages)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("PagesScrollArea");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pages);
    layout->addWidget(scroll);
    // The whole of every page, and no larger: the place of the window shrinks it to the screen.
    const QSize whole = pages->sizeHint() + QSize(8, 8);
    setMaximumSize(whole);
    resize(whole);
}
