#pragma once
// The preset views of the scene editor's "Виды" page: the name the command line takes, the
// button's caption and the rotations, in gradians. Scale and shifts stay as they are.
#include "Params.h"

#include <span>

struct PresetView {
    const char* name;  // --view NAME
    const char* caption;  // the button, in Russian: translate("PresetViews", caption)
    const char* button;  // the button's object name
    float rotX, rotY, rotZ;
};

std::span<const PresetView> PresetViews();
void ApplyPresetView(const PresetView& view, Parameters& p);

// The main window's drawing panel at its start size, in pixels: the view a picture shows when
// the command line draws a project, as a save from the window at its start size does.
inline constexpr int StartPanelWidth = 757;
inline constexpr int StartPanelHeight = 690;
