#pragma once
// The chord, the sounding rays and the guide lines at both chord ends.
#include "platform/Device.h"

void DrawAcoustLines(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawChord(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawSoundingRays(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawGuides(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawNormalGuide(d3d::Device* device, d3d::VertexBuffer* buffer, float length);
void DrawTangentGuide(d3d::Device* device, d3d::VertexBuffer* buffer, float length);
void DrawAxisGuide(d3d::Device* device, d3d::VertexBuffer* buffer, float length);
void DrawContactOutline(d3d::Device* device, d3d::VertexBuffer* buffer, bool mirrored);
