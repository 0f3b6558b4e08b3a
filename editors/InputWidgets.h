#pragma once
// An editor's controls by the input each shows: reads them into the inputs and shows inputs
// on them. A check box holds a check, a spin edit a number, a radio group an item, a colour
// grid a colour index, a track bar its position, a material drop-down the material's name, the
// pipe size's drop-downs the size's name.
#include "model/ProjectInputs.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

class InputWidgets {
public:
    // name is what the user knows the input by (its caption), used where an edit is named.
    void Add(Input input, QWidget* widget, QString name)
    {
        widgets_.emplace_back(input, widget);
        names_.push_back(std::move(name));
    }
    QWidget* Widget(Input input) const;
    QString Name(Input input) const;
    // The value as the control shows it: a number, "да"/"нет", the chosen item, a material.
    QString ValueText(Input input, const ProjectInputs& inputs) const;
    const std::vector<std::pair<Input, QWidget*>>& All() const { return widgets_; }

    // The value the control widget shows into inputs, when it is one of these controls.
    void ReadOne(const QWidget* widget, ProjectInputs& inputs) const;
    // Sets the controls quietly, so the editor's update runs once afterwards. A material or a
    // pipe size is shown after the numbers, and only where they are its own.
    void Show(const ProjectInputs& inputs) const;

private:
    std::vector<std::pair<Input, QWidget*>> widgets_;
    std::vector<QString> names_;
};
