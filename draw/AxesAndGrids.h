#pragma once
#include "platform/Device.h"

void DrawGrids(Device* device, VertexBuffer* buffer);
void DrawGridPlane(Device* device, VertexBuffer* buffer, float ax, float ay, float az, float bx, float by, float bz,
                   float step);
void DrawAxes(Device* device, VertexBuffer* buffer);
void DrawAxisLines(Device* device, VertexBuffer* buffer, float crossY, float xPlus, float xMinus, float yPlus,
                   float yMinus, float zPlus, float zMinus);
