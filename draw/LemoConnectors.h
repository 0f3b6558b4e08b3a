#pragma once
#include "platform/Device.h"

void DrawLemoConnectors(d3d::Device* device, d3d::VertexBuffer* buffer);
void DrawLemoConnector(d3d::Device* device, d3d::VertexBuffer* buffer, float px, float py, float pz, float dx, float dy,
                       float dz);
void DrawHexNut(d3d::Device* device, d3d::VertexBuffer* buffer, float qx, float qy, float qz, float ux, float uy,
                float uz, float radius, float thickness);
