#include "ReflectorAndBracket.h"

#include "ElementState.h"
#include "FixedMaterials.h"
#include "Mirror.h"
#include "Shapes.h"
#include "VertexStream.h"

#include "model/Params.h"

#include <cmath>

using namespace d3d;

namespace {

constexpr int EarSteps = 50;  // half a turn around the lug's rounded end

void DrawEar(Device* device, VertexBuffer* buffer, const Vector3& origin, const Vector3& axis, const Vector3& up,
             const Vector3& side)
{
    DrawBracketEar(device, buffer, origin.x, origin.y, origin.z, axis.x, axis.y, axis.z, up.x, up.y, up.z, side.x,
                   side.y, side.z, Params.ScLength, Params.ScWidth);
}

void DrawSegment(Device* device, VertexBuffer* buffer, const Vector3& a, const Vector3& b)
{
    DrawLine(device, buffer, a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace

void DrawReflector(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    device->SetMaterial(&Params.ReflMaterial);
    SetTextureSwitch(device, Params.ReflTextureView, textures[SceneTexture::Refl]);
    SetElementAlpha(device, Params.ReflAlpha);

    const float radius = Params.ReflDiameter / 2;
    const Vector3 p = Params.ReflectorPoint;
    const Vector3 d = Params.ReflectorDir;
    switch (Params.ReflectorKind) {
    case 1:  // flat-bottomed hole along the pipe axis
        DrawDisc(device, buffer, p.x, p.y, p.z, 0, 0, 1, radius);
        DrawCylinder(device, buffer, p.x, p.y, p.z, 0, 0, -1, radius, Params.ReflLength);
        break;
    case 2:  // flat-bottomed hole along the ray
        DrawDisc(device, buffer, p.x, p.y, p.z, d.x, d.y, d.z, radius);
        DrawCylinder(device, buffer, p.x, p.y, p.z, -d.x, -d.y, -d.z, radius, Params.ReflLength);
        break;
    case 3:  // vertical side-drilled cylinder centred on the focus
        DrawCylinder(device, buffer, p.x, p.y, p.z, 0, 1, 0, radius, Params.ReflLength / 2);
        DrawCylinder(device, buffer, p.x, p.y, p.z, 0, -1, 0, radius, Params.ReflLength / 2);
        break;
    default:  // no reflector
        break;
    }
}

void DrawBracket(Device* device, VertexBuffer* buffer, const SceneTextures& textures)
{
    device->SetMaterial(&Params.ScMaterial);
    SetTextureSwitch(device, Params.ScTextureView, textures[SceneTexture::Scoba]);
    SetElementAlpha(device, Params.ScAlpha);
    if (Params.ScobaKind != 0) return;  // only the bracket behind the waveguides has geometry

    const Vector3 origin = Params.BracketOrigin, earEnd = Params.BracketEarEnd;
    device->SetMaterial(&MatBlue);
    if (Params.ScAxesView) {
        DrawSegment(device, buffer, origin, earEnd);
        DrawSegment(device, buffer, Mirrored(origin), Mirrored(earEnd));
        DrawSegment(device, buffer, earEnd, Mirrored(earEnd));
    }

    device->SetMaterial(&Params.ScMaterial);
    if (Params.ScView) {
        DrawEar(device, buffer, origin, Params.BracketAxis, Params.BracketUp, Params.BracketSide);
        DrawEar(device, buffer, Mirrored(origin), Mirrored(Params.BracketAxis), Mirrored(Params.BracketUp),
                Mirrored(Params.BracketSide));
    }
}

void DrawBracketEar(Device* device, VertexBuffer* buffer, float ox, float oy, float oz, float ax, float ay, float az,
                    float ux, float uy, float uz, float sx, float sy, float sz, float length, float width)
{
    const float w = width / 2;
    auto vertex = [&](float along, float across, float tu, float tv) {
        // along runs with `up`, across with `side`
        return MakeVertex(ox + along * ux + across * sx, oy + along * uy + across * sy, oz + along * uz + across * sz,
                          ax, ay, az, tu, tv);
    };

    Verts[0] = vertex(0, 0, 0.5f, 0.5f);
    // Rounded end: half a turn from +side through -up to -side.
    for (int i = 0; i <= EarSteps; ++i) {
        const float a = static_cast<float>(i) * 3.14159f / EarSteps;
        const float c = std::cos(a), s = std::sin(a);
        Verts[1 + i] = vertex(-w * s, w * c, 0.5f + 0.5f * c, 0.5f + 0.5f * s);
    }
    Verts[52] = vertex(length, -w, 0, 0);
    Verts[53] = vertex(length, w, 1, 0);
    Verts[54] = vertex(0, w, 1, 0.5f);
    SubmitVertices(buffer, Verts);
    DrawBothFaces(device, D3DPT_TRIANGLEFAN, 0, 53);
}
