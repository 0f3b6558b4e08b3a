#pragma once
// Where the transducer's parts sit and how large they are, in the parameters' own terms: the
// drawing tessellates these and the CAD export builds solids from them, so both agree.
#include "Params.h"

// Angle (radians) of step `step` of `steps` across the pipe sector of `fi` degrees, centred on
// +Y: x = r·sin, y = r·cos. Step 0 is one edge of the sector, step `steps` the other.
float PipeSectorAngle(int step, int steps, float fi);

// The housing: the arc of length UWidth on the outer pipe surface, UHeight thick, ULength
// long in z and ending at UZShift. HousingAngle gives the angle (radians, x = r·cos,
// y = r·sin) of step `step` of `steps` across it, centred on +Y.
float HousingAngle(const Parameters& p, int step, int steps);
inline float HousingBackZ(const Parameters& p) { return p.UZShift - p.ULength; }
inline float HousingFrontZ(const Parameters& p) { return p.UZShift; }
inline float HousingInnerRadius(const Parameters& p) { return p.RPipe; }
inline float HousingOuterRadius(const Parameters& p) { return p.RPipe + p.UHeight; }

// A connector's stepped body along its axis: s is the distance from the connector's base point
// (negative behind it), radii in millimetres.
namespace Lemo {
constexpr float FlangeStart = -1, FlangeRadius = 4;
constexpr float BodyRadius = 3.5f, BodyEnd = 8;
constexpr float WaistRadius = 3, WaistEnd = 11;
constexpr float NeckRadius = 1.5f, NeckEnd = 13;
constexpr float PinRadius = 0.5f, PinEnd = 15;
constexpr float BoreRadius = 2.5f, SleeveRadius = 1, SocketDepth = 6;
constexpr float NutStart = 0.2f, NutRadius = 5, NutThickness = 1.5f;  // hexagon, corner radius
}  // namespace Lemo

// The two connectors stand on the housing's front face, either side of the Y axis, pointing
// into the housing (-Z). index 0 is the +X one.
Vector3 LemoBasePoint(const Parameters& p, int index);
inline Vector3 LemoAxis() { return Vector3{0, 0, -1}; }

// Two unit vectors across an axis u, the frame the connector's hexagon nut is laid out in:
// the nut's corners lie at angles k·60° from e1 towards e2.
void NutFrame(const Vector3& u, Vector3& e1, Vector3& e2);
