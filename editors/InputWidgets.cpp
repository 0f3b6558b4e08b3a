#include "InputWidgets.h"

#include "ColorGrid.h"
#include "MaterialChoice.h"
#include "PipeSizeChoice.h"
#include "RadioGroup.h"

#include "materials/MaterialTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// A material drop-down is the combo box of a MaterialChoice.
MaterialChoice* ChoiceOf(const QWidget* widget) { return qobject_cast<MaterialChoice*>(widget->parentWidget()); }

double NumberOf(const QWidget* widget)
{
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) return box->isChecked() ? 1 : 0;
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) return spin->value();
    if (auto* slider = qobject_cast<const QSlider*>(widget)) return slider->value();
    if (auto* radio = qobject_cast<const RadioGroup*>(widget)) return radio->ItemIndex();
    if (auto* grid = qobject_cast<const ColorGrid*>(widget)) return grid->ForegroundIndex();
    return 0;
}

void SetNumber(QWidget* widget, double number)
{
    const int integer = static_cast<int>(number);
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(number != 0);
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
        spin->setValue(number);
    else if (auto* slider = qobject_cast<QSlider*>(widget))
        slider->setValue(integer);
    else if (auto* radio = qobject_cast<RadioGroup*>(widget))
        radio->SetItemIndex(integer);
    else if (auto* grid = qobject_cast<ColorGrid*>(widget))
        grid->SetForegroundIndex(integer);
}

}  // namespace

QWidget* InputWidgets::Widget(Input input) const
{
    for (const auto& [id, widget] : widgets_)
        if (id == input) return widget;
    return nullptr;
}

QString InputWidgets::Name(Input input) const
{
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i].first == input) return names_[i];
    return QString::fromLatin1(EntryOf(input).key);
}

QString InputWidgets::ValueText(Input input, const ProjectInputs& inputs) const
{
    const InputEntry& entry = EntryOf(input);
    switch (entry.kind) {
    case InputKind::Check:
        return inputs.Checked(input) ? QCoreApplication::translate("InputWidgets", "да")
                                     : QCoreApplication::translate("InputWidgets", "нет");
    case InputKind::Material: {
        const QString name = QString::fromStdString(inputs.Text(input));
        return name.isEmpty() ? MaterialChoice::CustomMaterial() : MaterialText(name);
    }
    case InputKind::PipeSizeName: {
        const QString name = QString::fromStdString(inputs.Text(input));
        return name.isEmpty() ? PipeSizeChoice::CustomSize() : PipeSizeChoice::ShownText(name);
    }
    case InputKind::Choice:
        if (auto* radio = qobject_cast<const RadioGroup*>(Widget(input))) {
            const QList<QAbstractButton*> items = radio->findChildren<QAbstractButton*>();
            const int index = inputs.Integer(input);
            if (index >= 0 && index < items.size()) return items[index]->text();
        }
        break;
    default:
        break;
    }
    // In the interface's language ("," in Russian), never with a group separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(inputs.Number(input), 'g', 12);
}

void InputWidgets::ReadOne(const QWidget* widget, ProjectInputs& inputs) const
{
    for (const auto& [input, shown] : widgets_) {
        if (shown != widget) continue;
        if (EntryOf(input).kind == InputKind::Material)
            inputs.SetText(input, ChoiceOf(widget)->MaterialName().toStdString());
        else if (auto* sizes = qobject_cast<const PipeSizeChoice*>(widget))
            inputs.SetText(input, sizes->SizeName().toStdString());
        else
            inputs.SetNumber(input, NumberOf(widget));
        return;
    }
}

void InputWidgets::Show(const ProjectInputs& inputs) const
{
    for (const bool names : {false, true}) {
        for (const auto& [input, widget] : widgets_) {
            if (HoldsName(EntryOf(input).kind) != names) continue;
            const QSignalBlocker quiet(widget);
            const QString name = QString::fromStdString(inputs.Text(input));
            if (!names)
                SetNumber(widget, inputs.Number(input));
            else if (auto* sizes = qobject_cast<PipeSizeChoice*>(widget))
                sizes->ShowSize(name);
            else
                ChoiceOf(widget)->ShowMaterial(name);
        }
    }
}
