#include "VertexStream.h"

#include <algorithm>
#include <cstring>

using namespace d3d;

std::array<SceneVertex, 211> Verts{};
std::array<SceneVertex, 401> AcoustVerts{};
std::array<SceneVertex, 401> NetVerts{};
std::array<SceneVertex, 41> AxesVerts{};
std::array<SceneVertex, 401> PipeVerts{};

SceneVertex MakeVertex(float x, float y, float z, float nx, float ny, float nz, float tu, float tv)
{
    return SceneVertex{x, y, z, nx, ny, nz, tu, tv};
}

void SubmitVertices(VertexBuffer* buffer, const SceneVertex* vertices, std::size_t count)
{
    if (buffer == nullptr) return;
    const std::size_t bytes = count * sizeof(SceneVertex);
    void* data = nullptr;
    if (FAILED(buffer->Lock(0, bytes, &data, 0)) || data == nullptr) return;
    std::memcpy(data, vertices, bytes);
    buffer->Unlock();
}

void DrawBothFaces(Device* device, D3DPRIMITIVETYPE type, uint32_t start, uint32_t count)
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->DrawPrimitive(type, start, count);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device->DrawPrimitive(type, start, count);
}

void DrawLines(Device* device, D3DPRIMITIVETYPE type, uint32_t start, uint32_t count)
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->DrawPrimitive(type, start, count);
}

void DrawLine(Device* device, VertexBuffer* buffer, float x1, float y1, float z1, float x2, float y2, float z2)
{
    Verts[0] = MakeVertex(x1, y1, z1, 0, 0, 0, 0, 0);
    Verts[1] = MakeVertex(x2, y2, z2, 0, 0, 0, 0, 0);
    SubmitVertices(buffer, Verts);
    DrawLines(device, D3DPT_LINELIST, 0, 1);
}
