#pragma once
#include "SceneTextures.h"

#include "model/Vector3.h"
#include "platform/Device.h"

void DrawWaveguide(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
void DrawWaveguideRod(d3d::Device* device, d3d::VertexBuffer* buffer, bool mirrored);
void DrawPiezo(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);

// Where the line through `point` along the waveguide direction `dir` meets the outer pipe wall
// (IntersectZCylinder), kept within two pipe and two waveguide diameters of `point`: a waveguide
// lying nearly along the pipe would otherwise reach across the whole view. Rod and footprint
// outline both end their lines here.
Vector3 WaveguideWallPoint(const Vector3& point, const Vector3& dir);
