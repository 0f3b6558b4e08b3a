#include "ViewNavigation.h"

#include "model/Params.h"

void ViewOperationButtons::ChooseViewOperation(ViewOperation sender)
{
    const int clicked = Index(sender);
    for (int i = 0; i < static_cast<int>(down_.size()); ++i)
        down_[i] = i == clicked ? !down_[i] : false;
}

namespace {

float BoundAngle(double angle)
{
    float result = static_cast<float>(angle);
    if (result > MaxAngle) result = MaxAngle;
    if (result < -MaxAngle) result = -MaxAngle;
    return result;
}

}  // namespace

void ApplyMouseMove(const ViewOperationButtons& buttons, bool leftHeld, bool rightHeld, int x, int y)
{
    // Positive when the pointer moved left or up.
    const double dX = Params.LastMouseX - x;
    const double dY = Params.LastMouseY - y;
    auto applies = [&](ViewOperation operation) { return (leftHeld && buttons.IsDown(operation)) || rightHeld; };

    if (applies(ViewOperation::Scale)) {
        Params.ViewScale = static_cast<float>(Params.ViewScale + Params.ViewScale * 0.01 * dY);
        if (Params.ViewScale > MaxViewScale) Params.ViewScale = MaxViewScale;
        if (Params.ViewScale < MinViewScale) Params.ViewScale = MinViewScale;
    }
    if (applies(ViewOperation::MoveZ)) {
        Params.ShiftZ = static_cast<float>(Params.ShiftZ - dY / 4);
        if (Params.ShiftZ > Params.EndPipe) Params.ShiftZ = Params.EndPipe;
        if (Params.ShiftZ < 0) Params.ShiftZ = 0;
    }
    if (applies(ViewOperation::RotateXY)) {
        Params.RotX = BoundAngle(Params.RotX + dX / 2);
        Params.RotY = BoundAngle(Params.RotY + dY / 2);
    }
    if (applies(ViewOperation::RotateZ)) {
        Params.RotZ = BoundAngle(Params.RotZ + dY / 2 - dX / 2);
    }
    Params.LastMouseX = x;
    Params.LastMouseY = y;
}
