#pragma once
// A recording device wired to a vertex buffer the size of the shared one, with a fresh
// parameter store, the fixed materials filled and no textures: what a drawing routine draws
// lands in `device.draws` with the vertices it used.
#include "draw/FixedMaterials.h"
#include "draw/SceneTextures.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <cmath>
#include <memory>

struct SceneRecorder {
    d3d::RecordingDevice device;
    d3d::RecordingVertexBuffer buffer{VertexBufferBytes};
    SceneTextures textures;

    SceneRecorder()
    {
        Params = Parameters{};
        FillFixedMaterials();
        device.SetStreamSource(0, &buffer, 0, sizeof(SceneVertex));
    }

    d3d::Device* dev() { return &device; }
    d3d::VertexBuffer* buf() { return &buffer; }
};

// One distinct texture object per element, so a draw tells which texture was bound.
inline d3d::TextureRef MakeTestTexture(const char* name)
{
    auto t = std::make_shared<d3d::RecordedTexture>();
    t->path = name;
    return t;
}

inline Vector3 Pos(const d3d::RecordedVertex& v) { return Vector3{v.x, v.y, v.z}; }
inline Vector3 Normal(const d3d::RecordedVertex& v) { return Vector3{v.nx, v.ny, v.nz}; }
inline Vector3 Sub(const Vector3& a, const Vector3& b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 Add(const Vector3& a, const Vector3& b) { return Vector3{a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 Scale(const Vector3& a, float s) { return Vector3{a.x * s, a.y * s, a.z * s}; }
inline float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }
inline Vector3 MirrorX(const Vector3& a) { return Vector3{-a.x, a.y, a.z}; }
