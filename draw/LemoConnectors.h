#pragma once
#include "platform/Device.h"

void DrawLemoConnectors(Device* device, VertexBuffer* buffer);
void DrawLemoConnector(Device* device, VertexBuffer* buffer, float px, float py, float pz, float dx, float dy,
                       float dz);
void DrawHexNut(Device* device, VertexBuffer* buffer, float qx, float qy, float qz, float ux, float uy, float uz,
                float radius, float thickness);
