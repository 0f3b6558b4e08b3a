#pragma once
#include "SceneTextures.h"
#include "platform/Device.h"

void DrawPipe(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
void DrawPipeSurface(Device* device, VertexBuffer* buffer, int alpha, float r, float fi, float zStart, float zEnd);
void DrawPipeArc(Device* device, VertexBuffer* buffer, float r, float fi, float z);
