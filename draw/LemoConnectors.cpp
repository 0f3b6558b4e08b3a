#include "LemoConnectors.h"

#include "FixedMaterials.h"
#include "Shapes.h"
#include "VertexStream.h"
#include "model/Params.h"

#include <cmath>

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

// Black outlines at every change of diameter: (s, radius).
constexpr float Outlines[][2] = {{6, 2.5f}, {0, 0.5f}, {0, 1},  {-1, 2.5f}, {-1, 4},  {0, 4},     {0, 3.5f},
                                 {8, 3.5f}, {8, 3},    {11, 3}, {11, 1.5f}, {13, 1.5f}, {13, 0.5f}, {15, 0.5f}};

}  // namespace

void DrawLemoConnectors(Device* device, VertexBuffer* buffer)
{
    device->SetTexture(0, nullptr);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    DrawLemoConnector(device, buffer, Params.LemoHalfGap, Params.LemoHeight, Params.UZShift, 0, 0, -1);
    DrawLemoConnector(device, buffer, -Params.LemoHalfGap, Params.LemoHeight, Params.UZShift, 0, 0, -1);
}

void DrawLemoConnector(Device* device, VertexBuffer* buffer, float px, float py, float pz, float dx, float dy,
                       float dz)
{
    const ConnectorAxis axis{Vector3{px, py, pz}, Normalize(MakeVector3(dx, dy, dz))};
    const Vector3 nut = axis.At(0.2f);

    device->SetMaterial(&MatGrey70);
    DrawHexNut(device, buffer, nut.x, nut.y, nut.z, axis.u.x, axis.u.y, axis.u.z, 5, 1.5f);

    // Socket: centre contact in a white sleeve inside the bore.
    device->SetMaterial(&MatSky);
    Disc(device, buffer, axis, 6, 0.5f);
    Cylinder(device, buffer, axis, 0, 0.5f, 6);
    device->SetMaterial(&MatWhite);
    Ring(device, buffer, axis, 0, 0.5f, 1);
    Cylinder(device, buffer, axis, 0, 1, 6);
    Ring(device, buffer, axis, 6, 1, 2.5f);
    device->SetMaterial(&MatSky);
    Cylinder(device, buffer, axis, -1, 2.5f, 7);

    // Flange and stepped body.
    device->SetMaterial(&MatGrey40);
    Ring(device, buffer, axis, -1, 2.5f, 4);
    Cylinder(device, buffer, axis, -1, 4, 1);
    Ring(device, buffer, axis, 0, 3.5f, 4);
    device->SetMaterial(&MatGrey40);
    Cylinder(device, buffer, axis, 0, 3.5f, 8);
    device->SetMaterial(&MatGrey40);
    Ring(device, buffer, axis, 8, 3, 3.5f);
    Cylinder(device, buffer, axis, 8, 3, 3);
    Ring(device, buffer, axis, 11, 1.5f, 3);

    // Insulating neck and the pin at the back.
    device->SetMaterial(&MatWhite);
    Cylinder(device, buffer, axis, 11, 1.5f, 2);
    Ring(device, buffer, axis, 13, 0.5f, 1.5f);
    device->SetMaterial(&MatSky);
    Cylinder(device, buffer, axis, 13, 0.5f, 2);
    Disc(device, buffer, axis, 15, 0.5f);

    device->SetMaterial(&MatBlack);
    for (const auto& outline : Outlines) Circle(device, buffer, axis, outline[0], outline[1]);
}

void DrawHexNut(Device* device, VertexBuffer* buffer, float qx, float qy, float qz, float ux, float uy, float uz,
                float radius, float thickness)
{
    const Vector3 u = Normalize(MakeVector3(ux, uy, uz));
    const float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    Vector3 seed{1, 0.4f, 0};
    if (ax < ay && ax < az) seed = Vector3{1, 0, 0};
    if (ay < ax && ay < az) seed = Vector3{0, 1, 0};
    if (az < ax && az < ay) seed = Vector3{0, 0, 1};
    const Vector3 e1 = Normalize(CrossProduct(u, seed));
    const Vector3 e2 = Normalize(CrossProduct(u, e1));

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
