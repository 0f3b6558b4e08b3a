#include "PartDimensions.h"

#include <cmath>

namespace {

constexpr float Pi = 3.14159f;  // the value every tessellation uses
constexpr float HalfPi = 1.570795f;

}  // namespace

float PipeSectorAngle(int step, int steps, float fi)
{
    const int half = steps / 2;
    return static_cast<float>(step - half) * Pi * fi / static_cast<float>(half) / 360.0f;
}

float HousingAngle(const Parameters& p, int step, int steps)
{
    // A housing wider than the pipe's circumference closes around it once; so does one on a
    // pipe of no diameter, which has no arc length to measure by.
    constexpr float FullTurn = 4 * HalfPi;
    const float span = p.UWidth / p.RPipe;
    if (!(span <= FullTurn))
        return static_cast<float>(step) * FullTurn / static_cast<float>(steps) - FullTurn / 2 + HalfPi;
    return static_cast<float>(step) * p.UWidth / p.RPipe / static_cast<float>(steps) - span / 2 + HalfPi;
}

Vector3 LemoBasePoint(const Parameters& p, int index)
{
    return Vector3{index == 0 ? p.LemoHalfGap : -p.LemoHalfGap, p.LemoHeight, p.UZShift};
}

void NutFrame(const Vector3& u, Vector3& e1, Vector3& e2)
{
    const float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    Vector3 seed{1, 0.4f, 0};
    if (ax < ay && ax < az) seed = Vector3{1, 0, 0};
    if (ay < ax && ay < az) seed = Vector3{0, 1, 0};
    if (az < ax && az < ay) seed = Vector3{0, 0, 1};
    e1 = Normalize(CrossProduct(u, seed));
    e2 = Normalize(CrossProduct(u, e1));
}
