#pragma once
#include "SceneTextures.h"

#include "platform/Device.h"

void DrawPipe(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
void DrawPipeSurface(d3d::Device* device, d3d::VertexBuffer* buffer, int alpha, float r, float fi, float zStart,
                     float zEnd);
void DrawPipeArc(d3d::Device* device, d3d::VertexBuffer* buffer, float r, float fi, float z);
