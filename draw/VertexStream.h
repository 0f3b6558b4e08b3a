#pragma once
// How geometry reaches the device: each drawing routine fills one of the vertex arrays
// below from index 0, copies the whole array into the shared vertex buffer, sets the cull
// mode and draws. The arrays live for the whole run and keep what earlier drawings left.
#include "platform/Device.h"

#include <array>
#include <cstddef>

struct SceneVertex {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};
static_assert(sizeof(SceneVertex) == 32, "vertex layout is 8 floats");

constexpr uint32_t SceneVertexFVF = d3d::D3DFVF_XYZ | d3d::D3DFVF_NORMAL | d3d::D3DFVF_TEX1;  // 0x112
constexpr std::size_t VertexBufferVertices = 401;
constexpr std::size_t VertexBufferBytes = VertexBufferVertices * sizeof(SceneVertex);  // 12832

SceneVertex MakeVertex(float x, float y, float z, float nx, float ny, float nz, float tu, float tv);

extern std::array<SceneVertex, 211> Verts;  // shapes, lines, bracket, housing, connectors
extern std::array<SceneVertex, 401> AcoustVerts;  // sounding lines, guides, waveguide rod
extern std::array<SceneVertex, 401> NetVerts;  // grids
extern std::array<SceneVertex, 41> AxesVerts;  // coordinate axes
extern std::array<SceneVertex, 401> PipeVerts;  // pipe

// Locks the buffer for the array's byte size, copies the whole array and unlocks.
// When the lock fails nothing is copied.
void SubmitVertices(d3d::VertexBuffer* buffer, const SceneVertex* vertices, std::size_t count);
template <std::size_t N>
void SubmitVertices(d3d::VertexBuffer* buffer, const std::array<SceneVertex, N>& vertices)
{
    SubmitVertices(buffer, vertices.data(), N);
}

// Draws the submitted primitive once per listed cull mode (both faces: CW, then CCW).
void DrawBothFaces(d3d::Device* device, d3d::D3DPRIMITIVETYPE type, uint32_t start, uint32_t count);
// Draws lines or a line strip with culling off.
void DrawLines(d3d::Device* device, d3d::D3DPRIMITIVETYPE type, uint32_t start, uint32_t count);

// One segment with the material and texture in force.
void DrawLine(d3d::Device* device, d3d::VertexBuffer* buffer, float x1, float y1, float z1, float x2, float y2,
              float z2);
