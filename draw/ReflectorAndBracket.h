#pragma once
#include "SceneTextures.h"

#include "platform/Device.h"

void DrawReflector(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
void DrawBracket(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
void DrawBracketEar(d3d::Device* device, d3d::VertexBuffer* buffer, float ox, float oy, float oz, float ax, float ay,
                    float az, float ux, float uy, float uz, float sx, float sy, float sz, float length, float width);
