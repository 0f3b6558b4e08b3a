#pragma once
#include "SceneTextures.h"
#include "platform/Device.h"

void DrawReflector(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
void DrawBracket(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
void DrawBracketEar(Device* device, VertexBuffer* buffer, float ox, float oy, float oz, float ax, float ay, float az,
                    float ux, float uy, float uz, float sx, float sy, float sz, float length, float width);
