#pragma once
#include "SceneTextures.h"
#include "platform/Device.h"

void DrawHousing(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
void DrawHousingArc(Device* device, VertexBuffer* buffer, float z, float radius);
void DrawHousingEdgeOutline(Device* device, VertexBuffer* buffer, int edge);
void DrawHousingEndFace(Device* device, VertexBuffer* buffer, float z, float normalSign);
void DrawHousingSideFace(Device* device, VertexBuffer* buffer, int edge);
void DrawHousingOuterFace(Device* device, VertexBuffer* buffer);
