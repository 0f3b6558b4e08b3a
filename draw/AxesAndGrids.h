#pragma once
#include "platform/Device.h"

void DrawGrids(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawGridPlane(d3d::Device* device, d3d::VertexBuffer* buffer, float ax, float ay, float az, float bx, float by,
                   float bz, float step);
void DrawAxes(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawAxisLines(d3d::Device* device, d3d::VertexBuffer* buffer, float crossY, float xPlus, float xMinus, float yPlus,
                   float yMinus, float zPlus, float zMinus);
