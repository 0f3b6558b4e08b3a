#pragma once
// Mouse navigation of the 3D view: the four mode buttons of the toolbar and what a mouse
// move over the drawing panel does to the view parameters of the store.
#include <array>

// Bounds of the view; ShiftZ stays between 0 and EndPipe.
inline constexpr float MinViewScale = 0.4f;
inline constexpr float MaxViewScale = 100.0f;
inline constexpr float MaxAngle = 200.0f;  // gradians, half a turn either way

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

// One mouse-move event at panel pixel (x, y), y growing downwards. With the left button each
// adjustment whose mode button is down applies; with the right button all of them apply,
// whatever the buttons. Scale, ShiftZ and the angles are kept within their bounds after each
// step. LastMouseX/Y always become (x, y), so the next move is measured from here.
void ApplyMouseMove(const ViewOperationButtons& buttons, bool leftHeld, bool rightHeld, int x, int y);
