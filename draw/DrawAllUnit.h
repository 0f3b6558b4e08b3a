#pragma once
// The scene's drawing steps in their fixed order: what lies earlier shows through the
// translucent elements drawn later.
#include "SceneTextures.h"
#include "platform/Device.h"

void DrawScene(Device* device, VertexBuffer* buffer, const SceneTextures& textures);
