#pragma once
// Mouse navigation of the 3D view: the four mode buttons of the toolbar and what a mouse
// move over the drawing panel does to the view parameters of the store.
#include "model/ViewLimits.h"

#include <array>

enum class ViewOperation { Scale, MoveZ, RotateXY, RotateZ };

// States of ScaleSpeedButton, MoveZSpeedButton, RotateXY_SpeedButton and RotateZ_SpeedButton.
// At most one is down, and all may be up (an exclusive button group cannot raise its last
// button, so the window mirrors these states into its checkable buttons after each click).
class ViewOperationButtons {
public:
    // A click on one of the four: it changes state, and every other one is raised.
    void ChooseViewOperation(ViewOperation sender);
    bool IsDown(ViewOperation operation) const { return down_[Index(operation)]; }

private:
    static int Index(ViewOperation operation) { return static_cast<int>(operation); }
    std::array<bool, 4> down_{};
};

// Where the pointer was at the last mouse move over the panel, in panel pixels: the window's,
// not the store's.
struct PointerPosition {
    int x = 0, y = 0;
};

// One mouse-move event at panel pixel (x, y), y growing downwards. With the left button each
// adjustment whose mode button is down applies; with the right button all of them apply,
// whatever the buttons. Scale, ShiftZ and the angles are kept within their bounds after each
// step. `last` always becomes (x, y), so the next move is measured from here.
void ApplyMouseMove(const ViewOperationButtons& buttons, PointerPosition& last, bool leftHeld, bool rightHeld, int x,
                    int y);

// Keyboard and wheel steps.
constexpr float KeyRotationStep = 5.0f;  // gradians a press of an arrow key turns the view
constexpr float ZoomStep = 1.1f;  // scale factor of one wheel notch or one + / - press

// The wheel: each notch (120 units of angleDelta) away from the user enlarges by ZoomStep,
// towards the user shrinks by it; the view's centre stays at the panel's centre and the scale
// keeps the scale mode's bounds.
void ApplyWheel(int angleDelta);

// Keys over the panel: arrows turn the view as the X,Y mode does (left and right RotX, up and
// down RotY, each as if the pointer moved that way), Ctrl+arrows turn it about Z as the Z mode
// does, + and - zoom by ZoomStep, Home returns to the start view (ResetView). Angles keep their
// bounds. False for any other key.
bool ApplyViewKey(int key, bool control);

// Scale, the three angles and ShiftZ to their start values. ShiftY is left alone: the project
// editor keeps it at the middle of the pipe wall, and nothing else moves it.
void ResetView();
