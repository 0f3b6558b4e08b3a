#include "LemoConnectors.h"

#include "FixedMaterials.h"
#include "Shapes.h"
#include "VertexStream.h"

#include "model/Params.h"
#include "model/PartDimensions.h"

#include <cmath>

using namespace d3d;

namespace {

// A point and a direction along one connector's axis: `At(s)` is the point s millimetres from
// the base point.
struct ConnectorAxis {
    Vector3 base, u;
    Vector3 At(float s) const { return Vector3{base.x + s * u.x, base.y + s * u.y, base.z + s * u.z}; }
};

void Disc(Device* device, VertexBuffer* buffer, const ConnectorAxis& axis, float s, float radius)
{
    const Vector3 c = axis.At(s);
    DrawDisc(device, buffer, c.x, c.y, c.z, axis.u.x, axis.u.y, axis.u.z, radius);
}

void Cylinder(Device* device, VertexBuffer* buffer, const ConnectorAxis& axis, float s, float radius, float length)
{
    const Vector3 c = axis.At(s);
    DrawCylinder(device, buffer, c.x, c.y, c.z, axis.u.x, axis.u.y, axis.u.z, radius, length);
}

void Ring(Device* device, VertexBuffer* buffer, const ConnectorAxis& axis, float s, float radius1, float radius2)
{
    const Vector3 c = axis.At(s);
    DrawRing(device, buffer, c.x, c.y, c.z, axis.u.x, axis.u.y, axis.u.z, radius1, radius2);
}

void Circle(Device* device, VertexBuffer* buffer, const ConnectorAxis& axis, float s, float radius)
{
    const Vector3 c = axis.At(s);
    DrawCircle(device, buffer, c.x, c.y, c.z, axis.u.x, axis.u.y, axis.u.z, radius);
}

using namespace Lemo;

// Black outlines at every change of diameter: (s, radius).
constexpr float Outlines[][2] = {
    {SocketDepth, BoreRadius},   {0, PinRadius},          {0, SleeveRadius},      {FlangeStart, BoreRadius},
    {FlangeStart, FlangeRadius}, {0, FlangeRadius},       {0, BodyRadius},        {BodyEnd, BodyRadius},
    {BodyEnd, WaistRadius},      {WaistEnd, WaistRadius}, {WaistEnd, NeckRadius}, {NeckEnd, NeckRadius},
    {NeckEnd, PinRadius},        {PinEnd, PinRadius}};

}  // namespace

void DrawLemoConnectors(Device* device, VertexBuffer* buffer)
{
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    const Vector3 axis = LemoAxis();
    for (int i = 0; i < 2; ++i) {
        const Vector3 base = LemoBasePoint(Params, i);
        DrawLemoConnector(device, buffer, base.x, base.y, base.z, axis.x, axis.y, axis.z);
    }
}

void DrawLemoConnector(Device* device, VertexBuffer* buffer, float px, float py, float pz, float dx, float dy, float dz)
{
    const ConnectorAxis axis{Vector3{px, py, pz}, Normalize(MakeVector3(dx, dy, dz))};
    const Vector3 nut = axis.At(NutStart);

    device->SetMaterial(&MatGrey70);
    DrawHexNut(device, buffer, nut.x, nut.y, nut.z, axis.u.x, axis.u.y, axis.u.z, NutRadius, NutThickness);

    // Socket: centre contact in a white sleeve inside the bore.
    device->SetMaterial(&MatSky);
    Disc(device, buffer, axis, SocketDepth, PinRadius);
    Cylinder(device, buffer, axis, 0, PinRadius, SocketDepth);
    device->SetMaterial(&MatWhite);
    Ring(device, buffer, axis, 0, PinRadius, SleeveRadius);
    Cylinder(device, buffer, axis, 0, SleeveRadius, SocketDepth);
    Ring(device, buffer, axis, SocketDepth, SleeveRadius, BoreRadius);
    device->SetMaterial(&MatSky);
    Cylinder(device, buffer, axis, FlangeStart, BoreRadius, SocketDepth - FlangeStart);

    // Flange and stepped body.
    device->SetMaterial(&MatGrey40);
    Ring(device, buffer, axis, FlangeStart, BoreRadius, FlangeRadius);
    Cylinder(device, buffer, axis, FlangeStart, FlangeRadius, -FlangeStart);
    Ring(device, buffer, axis, 0, BodyRadius, FlangeRadius);
    device->SetMaterial(&MatGrey40);
    Cylinder(device, buffer, axis, 0, BodyRadius, BodyEnd);
    device->SetMaterial(&MatGrey40);
    Ring(device, buffer, axis, BodyEnd, WaistRadius, BodyRadius);
    Cylinder(device, buffer, axis, BodyEnd, WaistRadius, WaistEnd - BodyEnd);
    Ring(device, buffer, axis, WaistEnd, NeckRadius, WaistRadius);

    // Insulating neck and the pin at the back.
    device->SetMaterial(&MatWhite);
    Cylinder(device, buffer, axis, WaistEnd, NeckRadius, NeckEnd - WaistEnd);
    Ring(device, buffer, axis, NeckEnd, PinRadius, NeckRadius);
    device->SetMaterial(&MatSky);
    Cylinder(device, buffer, axis, NeckEnd, PinRadius, PinEnd - NeckEnd);
    Disc(device, buffer, axis, PinEnd, PinRadius);

    device->SetMaterial(&MatBlack);
    for (const auto& outline : Outlines) Circle(device, buffer, axis, outline[0], outline[1]);
}

void DrawHexNut(Device* device, VertexBuffer* buffer, float qx, float qy, float qz, float ux, float uy, float uz,
                float radius, float thickness)
{
    const Vector3 u = Normalize(MakeVector3(ux, uy, uz));
    Vector3 e1, e2;
    NutFrame(u, e1, e2);

    for (int i = 0; i <= 7; ++i) {
        const float theta = static_cast<float>(2 * i) * 3.14159f / 6;
        const float c = std::cos(theta), s = std::sin(theta);
        const Vector3 r{radius * (c * e1.x + s * e2.x), radius * (c * e1.y + s * e2.y), radius * (c * e1.z + s * e2.z)};
        const Vector3 t{r.x + thickness * u.x, r.y + thickness * u.y, r.z + thickness * u.z};
        const float tu = 0.5f + 0.5f * c, tv = 0.5f + 0.5f * s;
        const SceneVertex bottom = MakeVertex(qx + r.x, qy + r.y, qz + r.z, u.x, u.y, u.z, tu, tv);
        const SceneVertex top = MakeVertex(qx + t.x, qy + t.y, qz + t.z, u.x, u.y, u.z, tu, tv);
        Verts[i] = bottom;
        Verts[20 + i] = top;
        Verts[40 + 2 * i] = bottom;
        Verts[41 + 2 * i] = top;
    }
    Verts[0] = MakeVertex(qx, qy, qz, u.x, u.y, u.z, 0.5f, 0.5f);
    Verts[20] = MakeVertex(qx + thickness * u.x, qy + thickness * u.y, qz + thickness * u.z, u.x, u.y, u.z, 0.5f, 0.5f);
    SubmitVertices(buffer, Verts);

    device->SetMaterial(&MatGrey70);
    DrawBothFaces(device, D3DPT_TRIANGLEFAN, 0, 6);  // bottom face
    device->SetMaterial(&MatBlack);
    DrawLines(device, D3DPT_LINESTRIP, 1, 6);
    device->SetMaterial(&MatGrey70);
    DrawBothFaces(device, D3DPT_TRIANGLEFAN, 20, 6);  // top face
    device->SetMaterial(&MatBlack);
    DrawLines(device, D3DPT_LINESTRIP, 21, 6);
    device->SetMaterial(&MatGrey70);
    DrawBothFaces(device, D3DPT_TRIANGLESTRIP, 40, 12);  // side walls
    device->SetMaterial(&MatBlack);
    DrawLines(device, D3DPT_LINELIST, 40, 8);  // vertical edges
}
