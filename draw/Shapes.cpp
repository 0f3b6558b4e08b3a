#include "Shapes.h"

#include "VertexStream.h"

#include "model/Vector3.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr float Pi = 3.14159f;  // the tessellation's own pi, not the library value

constexpr int RoundSteps = 100;  // cone, disc, circle
constexpr int PolygonSteps = 30;  // cylinder, ring
constexpr int PairCount = 101;  // vertex pairs of a cylinder or ring strip

// Angle of step i of n, in single precision.
float StepAngle(int i, int n) { return static_cast<float>(2 * i) * Pi / static_cast<float>(n); }

// Unit axis d and two unit vectors U, V spanning the plane across it.
struct AxisFrame {
    Vector3 d, u, v;

    // Radial unit vector at angle a: along U at 0, turning towards V.
    Vector3 Radial(float a) const
    {
        const float c = std::cos(a), s = std::sin(a);
        return Vector3{c * u.x + s * v.x, c * u.y + s * v.y, c * u.z + s * v.z};
    }
};

// The auxiliary vector is the coordinate axis of the strictly smallest component of the axis;
// on a tie the shape's default stays.
AxisFrame MakeFrame(float x, float y, float z, const Vector3& defaultAux)
{
    AxisFrame f;
    f.d = Normalize(Vector3{x, y, z});
    const float ax = std::fabs(f.d.x), ay = std::fabs(f.d.y), az = std::fabs(f.d.z);
    Vector3 h = defaultAux;
    if (ax < ay && ax < az) h = Vector3{1, 0, 0};
    if (ay < ax && ay < az) h = Vector3{0, 1, 0};
    if (az < ax && az < ay) h = Vector3{0, 0, 1};
    f.u = Normalize(CrossProduct(f.d, h));
    f.v = Normalize(CrossProduct(f.d, f.u));
    return f;
}

const Vector3 RoundAux{1, 1, 0};  // cone, cylinder, ring
const Vector3 FlatAux{1, 0.4f, 0};  // disc, circle

// p + k·w
Vector3 Along(const Vector3& p, float k, const Vector3& w)
{
    return Vector3{p.x + k * w.x, p.y + k * w.y, p.z + k * w.z};
}

SceneVertex At(const Vector3& p, const Vector3& n, float tu, float tv)
{
    return MakeVertex(p.x, p.y, p.z, n.x, n.y, n.z, tu, tv);
}

}  // namespace

void DrawCone(Device* device, VertexBuffer* buffer, float ax, float ay, float az, float dx, float dy, float dz,
              float radius, float length)
{
    const AxisFrame f = MakeFrame(dx, dy, dz, RoundAux);
    const Vector3 apex{ax, ay, az};
    const Vector3 base = Along(apex, -length, f.d);
    Verts[0] = At(apex, f.d, 0.5f, 0.5f);
    // The rim starts one step past angle 0 and ends one step past a full turn, closing the fan.
    for (int i = 1; i <= RoundSteps + 1; ++i)
        Verts[i] = At(Along(base, radius, f.Radial(StepAngle(i, RoundSteps))), Vector3{}, 0, 0);
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLEFAN, 0, RoundSteps);
}

void DrawDisc(Device* device, VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny, float nz,
              float radius)
{
    const AxisFrame f = MakeFrame(nx, ny, nz, FlatAux);
    const Vector3 centre{cx, cy, cz};
    Verts[0] = At(centre, f.d, 0.5f, 0.5f);
    for (int i = 1; i <= RoundSteps + 1; ++i) {
        const float a = StepAngle(i, RoundSteps);
        Verts[i] = At(Along(centre, radius, f.Radial(a)), f.d, 0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLEFAN, 0, RoundSteps);
}

void DrawCylinder(Device* device, VertexBuffer* buffer, float bx, float by, float bz, float dx, float dy, float dz,
                  float radius, float length)
{
    const AxisFrame f = MakeFrame(dx, dy, dz, RoundAux);
    const Vector3 base{bx, by, bz};
    // 101 pairs over a thirty-sided section wind about it three and a third times.
    for (int i = 0; i < PairCount; ++i) {
        const float a = StepAngle(i, PolygonSteps);
        const Vector3 r = f.Radial(a);
        const Vector3 bottom = Along(base, radius, r);
        const float u = std::cos(a) / (2 * Pi);
        Verts[2 * i] = At(bottom, r, u, 0);
        Verts[2 * i + 1] = At(Along(bottom, length, f.d), r, u, 1);
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * PairCount - 2);
}

void DrawRing(Device* device, VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny, float nz,
              float radius1, float radius2)
{
    const AxisFrame f = MakeFrame(nx, ny, nz, RoundAux);
    const Vector3 centre{cx, cy, cz};
    // The narrower edge's texture circle is scaled by the ratio of the radii. Two zero radii
    // have no ratio; both edges then sit at the centre and any finite scale will do.
    float k = radius2 > radius1 ? radius1 / radius2 : radius2 / radius1;
    if (radius1 == 0 && radius2 == 0) k = 1;
    for (int i = 0; i < PairCount; ++i) {
        const float a = StepAngle(i, PolygonSteps);
        const Vector3 r = f.Radial(a);
        const float c = std::cos(a), s = std::sin(a);
        Verts[2 * i] = At(Along(centre, radius1, r), f.d, 0.5f + k * c, 0.5f + k * s);
        Verts[2 * i + 1] = At(Along(centre, radius2, r), f.d, 0.5f + c, 0.5f + s);
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * PairCount - 2);
}

void DrawCircle(Device* device, VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny, float nz,
                float radius)
{
    const AxisFrame f = MakeFrame(nx, ny, nz, FlatAux);
    const Vector3 centre{cx, cy, cz};
    for (int i = 0; i <= RoundSteps; ++i) {
        const float a = StepAngle(i, RoundSteps);
        Verts[i] = At(Along(centre, radius, f.Radial(a)), f.d, 0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    SubmitVertices(buffer, Verts);
    DrawLines(device, D3DPT_LINESTRIP, 0, RoundSteps);
}

void IntersectZCylinder(float px, float py, float pz, float dx, float dy, float dz, float radius, float& rx, float& ry,
                        float& rz)
{
    const float across = dx * dx + dy * dy;
    // A line along the Z axis keeps one distance from it everywhere: P is as near as any point.
    // Directions computed to lie along the axis come out a few rounding units off it, so
    // "along" is judged relative to the direction's length; that also covers D = 0.
    constexpr float ParallelSine = 1e-5f;
    if (!(across > ParallelSine * ParallelSine * (across + dz * dz))) {
        rx = px, ry = py, rz = pz;
        return;
    }
    const float t0 = -(px * dx + py * dy) / across;
    const float qx = px + t0 * dx, qy = py + t0 * dy;
    const float delta = std::sqrt(qx * qx + qy * qy);
    float t = t0;
    if (delta <= radius) t = t0 + std::sqrt(radius * radius - delta * delta) / std::sqrt(across);
    rx = px + t * dx;
    ry = py + t * dy;
    rz = pz + t * dz;
}

void IntersectZCylinderWithin(float px, float py, float pz, float dx, float dy, float dz, float radius, float reach,
                              float& rx, float& ry, float& rz)
{
    IntersectZCylinder(px, py, pz, dx, dy, dz, radius, rx, ry, rz);
    const float ox = rx - px, oy = ry - py, oz = rz - pz;
    const float distance = std::sqrt(ox * ox + oy * oy + oz * oz);
    if (!(distance > reach)) return;
    const float k = reach / distance;
    rx = px + k * ox;
    ry = py + k * oy;
    rz = pz + k * oz;
}
