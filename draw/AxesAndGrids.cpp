#include "AxesAndGrids.h"

#include "Shapes.h"
#include "VertexStream.h"

#include "model/Params.h"
#include "model/Vector3.h"

#include <cmath>

using namespace d3d;

namespace {

// One pass draws at most 200 segments: two vertices each fill NetVerts.
constexpr int MaxGridStep = 199;

SceneVertex Point(float x, float y, float z) { return MakeVertex(x, y, z, 0, 0, 0, 0, 0); }

// Index of the last line of a pass: whole steps that fit into the length, at most the cap.
int LastLine(float length, float step)
{
    const float steps = length / step;
    return steps >= MaxGridStep ? MaxGridStep : static_cast<int>(steps);
}

// Lines parallel to `across` at every step along `along`, each spanning the whole of `across`.
void DrawGridPass(Device* device, VertexBuffer* buffer, const Vector3& along, float alongLength, const Vector3& across,
                  float acrossLength, float step)
{
    const int last = LastLine(alongLength, step);
    for (int i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) * step;
        const float x = t * along.x, y = t * along.y, z = t * along.z;
        NetVerts[2 * i] = Point(x, y, z);
        NetVerts[2 * i + 1] =
            Point(x + acrossLength * across.x, y + acrossLength * across.y, z + acrossLength * across.z);
    }
    SubmitVertices(buffer, NetVerts);
    DrawLines(device, D3DPT_LINELIST, 0, static_cast<uint32_t>(last + 1));
}

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void DrawGrids(Device* device, VertexBuffer* buffer)
{
    device->SetMaterial(&Params.NetMaterial);
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);

    const float w = Params.NetWidth, h = Params.NetHeight, l = Params.NetLength, step = Params.NetStep;
    // The grids cover both signs of x but only y >= 0 and z >= 0.
    if (Params.NetXYView) {
        DrawGridPlane(device, buffer, w, 0, 0, 0, h, 0, step);
        DrawGridPlane(device, buffer, -w, 0, 0, 0, h, 0, step);
    }
    if (Params.NetXZView) {
        DrawGridPlane(device, buffer, w, 0, 0, 0, 0, l, step);
        DrawGridPlane(device, buffer, -w, 0, 0, 0, 0, l, step);
    }
    if (Params.NetYZView) DrawGridPlane(device, buffer, 0, h, 0, 0, 0, l, step);
}

void DrawGridPlane(Device* device, VertexBuffer* buffer, float ax, float ay, float az, float bx, float by, float bz,
                   float step)
{
    const Vector3 a{ax, ay, az}, b{bx, by, bz};
    const float lenA = Length(a), lenB = Length(b);
    // A rectangle without area or a step that does not advance has no lines to draw.
    if (!(step > 0) || lenA == 0 || lenB == 0) return;
    const Vector3 ua{ax / lenA, ay / lenA, az / lenA}, ub{bx / lenB, by / lenB, bz / lenB};

    DrawGridPass(device, buffer, ua, lenA, ub, lenB, step);
    DrawGridPass(device, buffer, ub, lenB, ua, lenA, step);
}

void DrawAxes(Device* device, VertexBuffer* buffer)
{
    if (!Params.CoordinatesView) return;
    device->SetMaterial(&Params.AxesMaterial);
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);

    DrawAxisLines(device, buffer, 0, Params.XP, Params.XM, Params.YP, Params.YM, Params.ZP, Params.ZM);

    // Arrow heads on the positive ends only.
    const float r = Params.ArrowR, l = Params.ArrowL;
    DrawCone(device, buffer, Params.XP, 0, 0, 1, 0, 0, r, l);
    DrawCone(device, buffer, 0, Params.YP, 0, 0, 1, 0, r, l);
    DrawCone(device, buffer, 0, 0, Params.ZP, 0, 0, 1, r, l);
}

void DrawAxisLines(Device* device, VertexBuffer* buffer, float crossY, float xPlus, float xMinus, float yPlus,
                   float yMinus, float zPlus, float zMinus)
{
    const SceneVertex cross = Point(0, crossY, 0);
    const SceneVertex ends[6] = {
        Point(xPlus, crossY, 0),      Point(-xMinus, crossY, 0), Point(0, crossY + yPlus, 0),
        Point(0, crossY - yMinus, 0), Point(0, crossY, zPlus),   Point(0, crossY, -zMinus),
    };
    for (int k = 0; k < 6; ++k) {
        AxesVerts[2 * k] = cross;
        AxesVerts[2 * k + 1] = ends[k];
    }
    SubmitVertices(buffer, AxesVerts);
    DrawLines(device, D3DPT_LINELIST, 0, 6);
}
