#include "Housing.h"

#include "ElementState.h"
#include "FixedMaterials.h"
#include "VertexStream.h"

#include "model/Params.h"
#include "model/PartDimensions.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr int ArcSteps = 100;

SceneVertex OutlineVertex(float radius, float angle, float z)
{
    return MakeVertex(radius * std::cos(angle), radius * std::sin(angle), z, 0, 0, 0, 0, 0);
}

}  // namespace

void DrawHousing(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    SetTextureSwitch(device, Params.UTextureView, textures[SceneTexture::Unit]);
    if (Params.UnitKind != 0) return;  // the other variant has no geometry yet

    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    device->SetMaterial(&MatBlack);
    if (Params.UContureView) {
        DrawHousingArc(device, buffer, HousingBackZ(Params), HousingInnerRadius(Params));
        DrawHousingArc(device, buffer, HousingBackZ(Params), HousingOuterRadius(Params));
        DrawHousingArc(device, buffer, HousingFrontZ(Params), HousingInnerRadius(Params));
        DrawHousingArc(device, buffer, HousingFrontZ(Params), HousingOuterRadius(Params));
        DrawHousingEdgeOutline(device, buffer, 0);
        DrawHousingEdgeOutline(device, buffer, 1);
    }

    SetElementAlpha(device, Params.UAlpha);
    device->SetMaterial(&Params.UMaterial);
    if (Params.UView) {
        DrawHousingEndFace(device, buffer, HousingFrontZ(Params), +1);
        DrawHousingEndFace(device, buffer, HousingBackZ(Params), -1);
        DrawHousingSideFace(device, buffer, 0);
        DrawHousingSideFace(device, buffer, 1);
        DrawHousingOuterFace(device, buffer);
    }
}

void DrawHousingArc(Device* device, VertexBuffer* buffer, float z, float radius)
{
    for (int i = 0; i <= ArcSteps; ++i) Verts[i] = OutlineVertex(radius, HousingAngle(Params, i, ArcSteps), z);
    SubmitVertices(buffer, Verts);
    DrawLines(device, D3DPT_LINESTRIP, 0, ArcSteps);
}

void DrawHousingEdgeOutline(Device* device, VertexBuffer* buffer, int edge)
{
    const float angle = HousingAngle(Params, edge, 1);
    const float r0 = HousingInnerRadius(Params), r1 = HousingOuterRadius(Params), z0 = HousingBackZ(Params),
                z1 = HousingFrontZ(Params);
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
    const float r0 = HousingInnerRadius(Params), r1 = HousingOuterRadius(Params);
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = HousingAngle(Params, i, ArcSteps);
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
    const float angle = HousingAngle(Params, edge, 1);
    const float c = std::cos(angle), s = std::sin(angle);
    const float xi = HousingInnerRadius(Params) * c, yi = HousingInnerRadius(Params) * s;
    const float xo = HousingOuterRadius(Params) * c, yo = HousingOuterRadius(Params) * s;
    const float z0 = HousingBackZ(Params), z1 = HousingFrontZ(Params);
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
    const float r1 = HousingOuterRadius(Params), z0 = HousingBackZ(Params), z1 = HousingFrontZ(Params);
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = HousingAngle(Params, i, ArcSteps);
        const float u = static_cast<float>(i) / ArcSteps;
        const float x = r1 * std::cos(angle), y = r1 * std::sin(angle);
        Verts[2 * i] = MakeVertex(x, y, z0, x, y, 0, u, 0);
        Verts[2 * i + 1] = MakeVertex(x, y, z1, x, y, 0, u, 1);
    }
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * ArcSteps);
}
