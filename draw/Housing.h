#pragma once
#include "SceneTextures.h"

#include "platform/Device.h"

void DrawHousing(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
void DrawHousingArc(d3d::Device* device, d3d::VertexBuffer* buffer, float z, float radius);
void DrawHousingEdgeOutline(d3d::Device* device, d3d::VertexBuffer* buffer, int edge);
void DrawHousingEndFace(d3d::Device* device, d3d::VertexBuffer* buffer, float z, float normalSign);
void DrawHousingSideFace(d3d::Device* device, d3d::VertexBuffer* buffer, int edge);
void DrawHousingOuterFace(d3d::Device* device, d3d::VertexBuffer* buffer);
