#pragma once
// An editor's controls by the input each shows: reads them into the inputs and shows inputs
// on them. A check box holds a check, a spin edit a number, a radio group an item, a colour
// grid a colour index, a track bar its position, a material drop-down the material's name.
#include "model/ProjectInputs.h"

#include <utility>
#include <vector>

class QWidget;

class InputWidgets {
public:
    void Add(Input input, QWidget* widget) { widgets_.emplace_back(input, widget); }
    QWidget* Widget(Input input) const;
    const std::vector<std::pair<Input, QWidget*>>& All() const { return widgets_; }

    // The controls' values into inputs; the inputs of other editors are left alone.
    void Read(ProjectInputs& inputs) const;
    // Sets the controls quietly, so the editor's update runs once afterwards. A material is
    // shown after the speeds, and only where they are its own.
    void Show(const ProjectInputs& inputs) const;

private:
    std::vector<std::pair<Input, QWidget*>> widgets_;
};
