#include "Waveguide.h"

#include "ElementState.h"
#include "FixedMaterials.h"
#include "Mirror.h"
#include "Shapes.h"
#include "VertexStream.h"

#include "model/Params.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr int RodSteps = 100;

Vector3 Negated(const Vector3& v) { return Vector3{-v.x, -v.y, -v.z}; }

// Back face of the base around the plate, rim of the base, front face around the rod, rod.
void DrawWaveguideHalf(Device* device, VertexBuffer* buffer, bool mirrored)
{
    const Vector3 dir = mirrored ? Mirrored(Params.WaveguideDir) : Params.WaveguideDir;
    const Vector3 end = mirrored ? Mirrored(Params.WaveguideEnd) : Params.WaveguideEnd;
    const Vector3 baseEnd = mirrored ? Mirrored(Params.WaveguideBaseEnd) : Params.WaveguideBaseEnd;
    const Vector3 back = Negated(dir);
    const float baseRadius = Params.WDDiameter / 2;

    DrawRing(device, buffer, baseEnd.x, baseEnd.y, baseEnd.z, dir.x, dir.y, dir.z, Params.PEPDiameter / 2, baseRadius);
    DrawCylinder(device, buffer, end.x, end.y, end.z, dir.x, dir.y, dir.z, baseRadius, Params.WDLength);
    DrawRing(device, buffer, end.x, end.y, end.z, back.x, back.y, back.z, Params.WDiameter / 2, baseRadius);
    DrawWaveguideRod(device, buffer, mirrored);
}

}  // namespace

void DrawWaveguide(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    if (Params.PathValid) {
        device->SetMaterial(&Params.WMaterial);
        SetTextureSwitch(device, Params.WTextureView, textures[SceneTexture::W]);
        SetElementAlpha(device, Params.WAlpha);
    } else {
        // No refracted path: show the waveguide plainly so the fault is obvious.
        device->SetMaterial(&MatBlue);
        device->SetTexture(0, nullptr);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    }
    if (!Params.WView) return;

    DrawWaveguideHalf(device, buffer, true);
    DrawWaveguideHalf(device, buffer, false);
}

void DrawWaveguideRod(Device* device, VertexBuffer* buffer, bool mirrored)
{
    Vector3 dir = Params.WaveguideDir, chord = Params.ChordPoint;
    Vector3 side = Params.WaveguideSide, normal = Params.IncidenceNormal;
    if (mirrored) {
        dir = Mirrored(dir);
        chord = Mirrored(chord);
        side = Mirrored(side);
        normal = Mirrored(normal);
    }
    const float r = Params.WDiameter / 2;
    const float length = Params.WLength;
    const Vector3 far{chord.x + length * dir.x, chord.y + length * dir.y, chord.z + length * dir.z};

    for (int i = 0; i <= RodSteps; ++i) {
        const float a = static_cast<float>(2 * i) * 3.14159f / RodSteps;
        const float c = std::cos(a), s = std::sin(a);
        const Vector3 offset{r * (-c * side.x + s * normal.x), r * (-c * side.y + s * normal.y),
                             r * (-c * side.z + s * normal.z)};
        const Vector3 f{far.x + offset.x, far.y + offset.y, far.z + offset.z};
        // Each generating line ends where it meets the pipe's outer wall, so the rod sits on it.
        // The line is taken through its point level with the chord point: a rod lying along
        // the pipe, which never meets the wall, then still spans its length.
        const Vector3 h = WaveguideWallPoint(Vector3{chord.x + offset.x, chord.y + offset.y, chord.z + offset.z}, dir);
        const float dx = f.x - h.x, dy = f.y - h.y, dz = f.z - h.z;
        const float u = static_cast<float>(i) / RodSteps;
        const float v = std::sqrt(dx * dx + dy * dy + dz * dz) / length;
        AcoustVerts[2 * i] = MakeVertex(f.x, f.y, f.z, offset.x, offset.y, offset.z, u, 0);
        AcoustVerts[2 * i + 1] = MakeVertex(h.x, h.y, h.z, offset.x, offset.y, offset.z, u, v);
    }
    SubmitVertices(buffer, AcoustVerts);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 0, 2 * RodSteps);
}

Vector3 WaveguideWallPoint(const Vector3& point, const Vector3& dir)
{
    const float reach = 4 * Params.RPipe + 2 * Params.WDiameter;
    Vector3 x;
    IntersectZCylinderWithin(point.x, point.y, point.z, dir.x, dir.y, dir.z, Params.RPipe, reach, x.x, x.y, x.z);
    return x;
}

void DrawPiezo(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    device->SetMaterial(&Params.PEPMaterial);
    SetElementAlpha(device, Params.PEPAlpha);
    if (!Params.PEPView) return;

    const float r = Params.PEPDiameter / 2;
    const Vector3 dir = Params.WaveguideDir, mirDir = Mirrored(dir);
    const Vector3 inward = Negated(dir), mirInward = Negated(mirDir);
    const Vector3 base = Params.WaveguideBaseEnd, mirBase = Mirrored(base);
    const Vector3 outer = Params.PiezoEnd, mirOuter = Mirrored(outer);

    // Inner faces, on the back of the base.
    SetTextureSwitch(device, Params.PEPTextureView, textures[SceneTexture::PEP]);
    DrawDisc(device, buffer, base.x, base.y, base.z, inward.x, inward.y, inward.z, r);
    DrawDisc(device, buffer, mirBase.x, mirBase.y, mirBase.z, mirInward.x, mirInward.y, mirInward.z, r);

    // The thin rims are never textured.
    device->SetTexture(0, nullptr);
    DrawCylinder(device, buffer, base.x, base.y, base.z, dir.x, dir.y, dir.z, r, Params.PEPLength);
    DrawCylinder(device, buffer, mirBase.x, mirBase.y, mirBase.z, mirDir.x, mirDir.y, mirDir.z, r, Params.PEPLength);

    SetTextureSwitch(device, Params.PEPTextureView, textures[SceneTexture::PEP]);
    DrawDisc(device, buffer, outer.x, outer.y, outer.z, dir.x, dir.y, dir.z, r);
    DrawDisc(device, buffer, mirOuter.x, mirOuter.y, mirOuter.z, mirDir.x, mirDir.y, mirDir.z, r);
}
