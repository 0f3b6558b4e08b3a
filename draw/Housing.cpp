#include "Housing.h"

#include "ElementState.h"
#include "FixedMaterials.h"
#include "VertexStream.h"
#include "model/Params.h"

#include <cmath>

namespace {

constexpr int ArcSteps = 100;
constexpr float HalfPi = 1.570795f;  // half of the 3.14159 used for every tessellation

constexpr float FullTurn = 4 * HalfPi;

// Angle of step `step` of `steps` across the housing: the arc of length UWidth on the pipe
// surface, centred on +Y. A housing wider than the pipe's circumference closes around it
// once; so does one on a pipe of no diameter, which has no arc length to measure by.
float HousingAngle(int step, int steps)
{
    const float span = Params.UWidth / Params.RPipe;
    if (!(span <= FullTurn))
        return static_cast<float>(step) * FullTurn / static_cast<float>(steps) - FullTurn / 2 + HalfPi;
    return static_cast<float>(step) * Params.UWidth / Params.RPipe / static_cast<float>(steps) - span / 2 + HalfPi;
}

float BackZ() { return Params.UZShift - Params.ULength; }
float FrontZ() { return Params.UZShift; }
float InnerRadius() { return Params.RPipe; }
float OuterRadius() { return Params.RPipe + Params.UHeight; }

SceneVertex OutlineVertex(float radius, float angle, float z)
{
    return MakeVertex(radius * std::cos(angle), radius * std::sin(angle), z, 0, 0, 0, 0, 0);
}

}  // namespace

void DrawHousing(Device* device, VertexBuffer* buffer)
{
    SetTextureSwitch(device, Params.UTextureView, Params.UnitTexture);
    if (Params.UnitKind != 0) return;  // the other variant has no geometry yet

    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    device->SetMaterial(&MatBlack);
    if (Params.UContureView) {
        DrawHousingArc(device, buffer, BackZ(), InnerRadius());
        DrawHousingArc(device, buffer, BackZ(), OuterRadius());
        DrawHousingArc(device, buffer, FrontZ(), InnerRadius());
        DrawHousingArc(device, buffer, FrontZ(), OuterRadius());
        DrawHousingEdgeOutline(device, buffer, 0);
        DrawHousingEdgeOutline(device, buffer, 1);
    }

    SetElementAlpha(device, Params.UAlpha);
    device->SetMaterial(&Params.UMaterial);
    if (Params.UView) {
        DrawHousingEndFace(device, buffer, FrontZ(), +1);
        DrawHousingEndFace(device, buffer, BackZ(), -1);
        DrawHousingSideFace(device, buffer, 0);
        DrawHousingSideFace(device, buffer, 1);
        DrawHousingOuterFace(device, buffer);
    }
}

void DrawHousingArc(Device* device, VertexBuffer* buffer, float z, float radius)
{
    for (int i = 0; i <= ArcSteps; ++i) Verts[i] = OutlineVertex(radius, HousingAngle(i, ArcSteps), z);
    SubmitVertices(buffer, Verts);
    DrawLines(device, D3DPT_LINESTRIP, 0, ArcSteps);
}

void DrawHousingEdgeOutline(Device* device, VertexBuffer* buffer, int edge)
{
    const float angle = HousingAngle(edge, 1);
    const float r0 = InnerRadius(), r1 = OuterRadius(), z0 = BackZ(), z1 = FrontZ();
    Verts[0] = OutlineVertex(r0, angle, z0);
    Verts[1] = OutlineVertex(r1, angle, z0);
    Verts[2] = OutlineVertex(r1, angle, z1);
    Verts[3] = OutlineVertex(r0, angle, z1);
    Verts[4] = OutlineVertex(r0, angle, z0);
    SubmitVertices(buffer, Verts);
    DrawLines(device, D3DPT_LINESTRIP, 0, 4);
}

void DrawHousingEndFace(Device* device, VertexBuffer* buffer, float z, float normalSign)
{
    const float r0 = InnerRadius(), r1 = OuterRadius();
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = HousingAngle(i, ArcSteps);
        const float u = static_cast<float>(i) / ArcSteps;
        const float c = std::cos(angle), s = std::sin(angle);
        Verts[2 * i] = MakeVertex(r0 * c, r0 * s, z, 0, 0, normalSign, u, 0);
        Verts[2 * i + 1] = MakeVertex(r1 * c, r1 * s, z, 0, 0, normalSign, u, 1);
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * ArcSteps);
}

void DrawHousingSideFace(Device* device, VertexBuffer* buffer, int edge)
{
    const float angle = HousingAngle(edge, 1);
    const float c = std::cos(angle), s = std::sin(angle);
    const float xi = InnerRadius() * c, yi = InnerRadius() * s;
    const float xo = OuterRadius() * c, yo = OuterRadius() * s;
    const float z0 = BackZ(), z1 = FrontZ();
    // Normals (x, -y, 0), unnormalised: only the emissive colour shows, so they never change the picture.
    Verts[0] = MakeVertex(xi, yi, z0, xi, -yi, 0, 0, 0);
    Verts[1] = MakeVertex(xi, yi, z1, xi, -yi, 0, 1, 0);
    Verts[2] = MakeVertex(xo, yo, z0, xo, -yo, 0, 0, 1);
    Verts[3] = MakeVertex(xo, yo, z1, xo, -yo, 0, 1, 1);
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2);
}

void DrawHousingOuterFace(Device* device, VertexBuffer* buffer)
{
    const float r1 = OuterRadius(), z0 = BackZ(), z1 = FrontZ();
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = HousingAngle(i, ArcSteps);
        const float u = static_cast<float>(i) / ArcSteps;
        const float x = r1 * std::cos(angle), y = r1 * std::sin(angle);
        Verts[2 * i] = MakeVertex(x, y, z0, x, y, 0, u, 0);
        Verts[2 * i + 1] = MakeVertex(x, y, z1, x, y, 0, u, 1);
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * ArcSteps);
}
