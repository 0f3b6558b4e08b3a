#pragma once
#include "platform/Device.h"

void DrawPipe(Device* device, VertexBuffer* buffer);
void DrawPipeSurface(Device* device, VertexBuffer* buffer, int alpha, float r, float fi, float zStart, float zEnd);
void DrawPipeArc(Device* device, VertexBuffer* buffer, float r, float fi, float z);
