#pragma once
#include "model/Vector3.h"
#include "SceneTextures.h"
#include "platform/Device.h"

void DrawWaveguide(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
void DrawWaveguideRod(Device* device, VertexBuffer* buffer, bool mirrored);
void DrawPiezo(Device* device, VertexBuffer* buffer, const SceneTextures& textures);

// Where the line through `point` along the waveguide direction `dir` meets the outer pipe wall
// (IntersectZCylinder), kept within two pipe and two waveguide diameters of `point`: a waveguide
// lying nearly along the pipe would otherwise reach across the whole view. Rod and footprint
// outline both end their lines here.
Vector3 WaveguideWallPoint(const Vector3& point, const Vector3& dir);
