#include "AcoustLines.h"

#include "FixedMaterials.h"
#include "Mirror.h"
#include "Shapes.h"
#include "VertexStream.h"
#include "Waveguide.h"

#include "model/Params.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr float Pi = 3.14159f;
constexpr int OutlineSteps = 100;

SceneVertex Point(const Vector3& p) { return MakeVertex(p.x, p.y, p.z, 0, 0, 0, 0, 0); }

// p + k·w
Vector3 Along(const Vector3& p, float k, const Vector3& w)
{
    return Vector3{p.x + k * w.x, p.y + k * w.y, p.z + k * w.z};
}

Vector3 Negated(const Vector3& v) { return Vector3{-v.x, -v.y, -v.z}; }

// Arrow head: tip at `apex`, pointing along `direction`.
void DrawArrow(Device* device, VertexBuffer* buffer, const Vector3& apex, const Vector3& direction)
{
    DrawCone(device, buffer, apex.x, apex.y, apex.z, direction.x, direction.y, direction.z, Params.ArrowR,
             Params.ArrowL);
}

// Two segments, a–b and c–d, from the start of AcoustVerts.
void DrawSegmentPair(Device* device, VertexBuffer* buffer, const Vector3& a, const Vector3& b, const Vector3& c,
                     const Vector3& d)
{
    AcoustVerts[0] = Point(a);
    AcoustVerts[1] = Point(b);
    AcoustVerts[2] = Point(c);
    AcoustVerts[3] = Point(d);
    SubmitVertices(buffer, AcoustVerts);
    DrawLines(device, D3DPT_LINELIST, 0, 2);
}

// A segment of length 2L centred on the chord point along v, its mirror image, and arrows at
// their far ends.
void DrawCentredGuide(Device* device, VertexBuffer* buffer, const Vector3& v, float length)
{
    const Vector3& c = Params.ChordPoint;
    const Vector3 back = Along(c, -length, v), front = Along(c, length, v);
    DrawSegmentPair(device, buffer, back, front, Mirrored(back), Mirrored(front));
    DrawArrow(device, buffer, front, v);
    DrawArrow(device, buffer, Mirrored(front), Mirrored(v));
}

}  // namespace

void DrawAcoustLines(Device* device, VertexBuffer* buffer)
{
    device->SetMaterial(&Params.AcoustLineMaterial);
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    if (Params.ChordView) DrawChord(device, buffer);
    if (Params.AcoustLineView) DrawSoundingRays(device, buffer);
}

void DrawChord(Device* device, VertexBuffer* buffer)
{
    AcoustVerts[0] = Point(Params.ChordPoint);
    AcoustVerts[1] = Point(Mirrored(Params.ChordPoint));
    SubmitVertices(buffer, AcoustVerts);
    DrawLines(device, D3DPT_LINELIST, 0, 1);
}

void DrawSoundingRays(Device* device, VertexBuffer* buffer)
{
    const Vector3& c = Params.ChordPoint;
    const Vector3& f = Params.FocusPoint;
    DrawSegmentPair(device, buffer, c, f, Mirrored(c), f);

    // The focus lies in the mirror plane, so the mirrored middle of C–F is the middle of F–C'.
    const Vector3 middle{(c.x + f.x) / 2, (c.y + f.y) / 2, (c.z + f.z) / 2};
    DrawArrow(device, buffer, middle, Negated(Params.RayDir));  // towards the focus
    DrawArrow(device, buffer, Mirrored(middle), Mirrored(Params.RayDir));  // on towards C'
}

void DrawGuides(Device* device, VertexBuffer* buffer)
{
    device->SetMaterial(&MatBlack);
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    if (Params.WNormalView) DrawNormalGuide(device, buffer, Params.WNormalLength);
    if (Params.WTauView) DrawTangentGuide(device, buffer, Params.WNormalLength);
    if (Params.WAxeView) DrawAxisGuide(device, buffer, Params.WLength);
    DrawContactOutline(device, buffer, false);
    DrawContactOutline(device, buffer, true);
}

void DrawNormalGuide(Device* device, VertexBuffer* buffer, float length)
{
    DrawCentredGuide(device, buffer, Params.PipeNormal, length);
}

void DrawTangentGuide(Device* device, VertexBuffer* buffer, float length)
{
    DrawCentredGuide(device, buffer, Params.PipeTangent, length);
}

void DrawAxisGuide(Device* device, VertexBuffer* buffer, float length)
{
    const Vector3& c = Params.ChordPoint;
    const Vector3& d = Params.WaveguideDir;
    const Vector3 end = Along(c, length, d);
    DrawSegmentPair(device, buffer, c, end, Mirrored(c), Mirrored(end));

    // Middle of the axis: the arrow at C points into the pipe, its mirror image out of it.
    const Vector3 middle{(2 * c.x + length * d.x) / 2, (2 * c.y + length * d.y) / 2, (2 * c.z + length * d.z) / 2};
    DrawArrow(device, buffer, middle, Negated(d));
    DrawArrow(device, buffer, Mirrored(middle), Mirrored(d));
}

void DrawContactOutline(Device* device, VertexBuffer* buffer, bool mirrored)
{
    const float r = Params.WDiameter / 2;
    Vector3 p = Params.ChordPoint, d = Params.WaveguideDir, s = Params.WaveguideSide, in = Params.IncidenceNormal;
    if (mirrored) {
        p = Mirrored(p);
        d = Mirrored(d);
        s = Mirrored(s);
        in = Mirrored(in);
    }
    // Each line of the waveguide's surface, followed to where it meets the outer pipe wall.
    for (int i = 0; i <= OutlineSteps; ++i) {
        const float a = static_cast<float>(2 * i) * Pi / OutlineSteps;
        const float c = r * std::cos(a), sn = r * std::sin(a);
        const Vector3 q{p.x - c * s.x + sn * in.x, p.y - c * s.y + sn * in.y, p.z - c * s.z + sn * in.z};
        AcoustVerts[i] = Point(WaveguideWallPoint(q, d));
    }
    SubmitVertices(buffer, AcoustVerts);
    DrawLines(device, D3DPT_LINESTRIP, 0, OutlineSteps);
}
