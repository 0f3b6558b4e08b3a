#include "ViewNavigation.h"

#include "model/Params.h"

#include <Qt>

#include <cmath>

void ViewOperationButtons::ChooseViewOperation(ViewOperation sender)
{
    const int clicked = Index(sender);
    for (int i = 0; i < static_cast<int>(down_.size()); ++i) down_[i] = i == clicked ? !down_[i] : false;
}

namespace {

float BoundScale(double scale)
{
    float result = static_cast<float>(scale);
    if (result > MaxViewScale) result = MaxViewScale;
    if (result < MinViewScale) result = MinViewScale;
    return result;
}

float BoundAngle(double angle)
{
    float result = static_cast<float>(angle);
    if (result > MaxAngle) result = MaxAngle;
    if (result < -MaxAngle) result = -MaxAngle;
    return result;
}

}  // namespace

void ApplyMouseMove(const ViewOperationButtons& buttons, PointerPosition& last, bool leftHeld, bool rightHeld, int x,
                    int y)
{
    // Positive when the pointer moved left or up.
    const double dX = last.x - x;
    const double dY = last.y - y;
    auto applies = [&](ViewOperation operation) { return (leftHeld && buttons.IsDown(operation)) || rightHeld; };

    if (applies(ViewOperation::Scale)) {
        Params.ViewScale = BoundScale(Params.ViewScale + Params.ViewScale * 0.01 * dY);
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
    last = {x, y};
}

void ApplyWheel(int angleDelta)
{
    Params.ViewScale = BoundScale(Params.ViewScale * std::pow(double(ZoomStep), angleDelta / 120.0));
}

bool ApplyViewKey(int key, bool control)
{
    const float step = KeyRotationStep;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const float toLeft = key == Qt::Key_Left ? step : -step;  // as dX of a pointer moving that way
        if (control)
            Params.RotZ = BoundAngle(Params.RotZ - toLeft);
        else
            Params.RotX = BoundAngle(Params.RotX + toLeft);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const float up = key == Qt::Key_Up ? step : -step;  // as dY of a pointer moving that way
        if (control)
            Params.RotZ = BoundAngle(Params.RotZ + up);
        else
            Params.RotY = BoundAngle(Params.RotY + up);
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift on most layouts
        ApplyWheel(120);
        return true;
    case Qt::Key_Minus:
        ApplyWheel(-120);
        return true;
    case Qt::Key_Home:
        ResetView();
        return true;
    default:
        return false;
    }
}

void ResetView()
{
    const Parameters start{};
    Params.ViewScale = start.ViewScale;
    Params.RotX = start.RotX;
    Params.RotY = start.RotY;
    Params.RotZ = start.RotZ;
    Params.ShiftZ = start.ShiftZ;
}
