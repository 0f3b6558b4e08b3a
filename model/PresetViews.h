#pragma once
// The preset views of the scene editor's "Виды" page: the name the command line takes, the
// button's caption and the rotations, in gradians. A preset also fits the model into the panel
// (FitViewToModel).
#include "Params.h"

#include <span>

struct PresetView {
    const char* name;  // --view NAME
    const char* caption;  // the button, in Russian: translate("PresetViews", caption)
    const char* button;  // the button's object name
    float rotX, rotY, rotZ;
};

std::span<const PresetView> PresetViews();
// The preset's rotations, then the view fitted to a panel of that size in pixels.
void ApplyPresetView(const PresetView& view, Parameters& p, int panelWidth, int panelHeight);

// The scale and the slide along the pipe (ViewScale, ShiftZ; ShiftY follows the pipe wall) that
// show the whole transducer with its housing, connectors, reflector and the piece of pipe under
// it inside a panel of that size at the store's rotations, with a tenth of the panel to spare:
// the slide that needs the least room, found by a search over the model's length, then the
// largest scale that fits, both kept within the bounds navigation keeps (model/ViewLimits.h).
void FitViewToModel(Parameters& p, int panelWidth, int panelHeight);

// The main window's drawing panel at its start size, in pixels: the view a picture shows when
// the command line draws a project, as a save from the window at its start size does.
inline constexpr int StartPanelWidth = 757;
inline constexpr int StartPanelHeight = 690;
