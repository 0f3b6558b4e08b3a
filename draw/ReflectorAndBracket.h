#pragma once
#include "platform/Device.h"

void DrawReflector(Device* device, VertexBuffer* buffer);
void DrawBracket(Device* device, VertexBuffer* buffer);
void DrawBracketEar(Device* device, VertexBuffer* buffer, float ox, float oy, float oz, float ax, float ay, float az,
                    float ux, float uy, float uz, float sx, float sy, float sz, float length, float width);
