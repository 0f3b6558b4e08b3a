#pragma once
#include "platform/Device.h"

void DrawWaveguide(Device* device, VertexBuffer* buffer);
void DrawWaveguideRod(Device* device, VertexBuffer* buffer, bool mirrored);
void DrawPiezo(Device* device, VertexBuffer* buffer);
