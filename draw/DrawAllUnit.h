#pragma once
// The scene's drawing steps in their fixed order: what lies earlier shows through the
// translucent elements drawn later.
#include "SceneTextures.h"

#include "platform/Device.h"

#include <vector>

// One step of the scene: what it draws, named as the user knows it (in Russian; translate it
// with the context "SceneSteps"), and how.
struct SceneStep {
    const char* name;
    void (*draw)(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
};
const std::vector<SceneStep>& SceneSteps();

// Every step in order.
void DrawScene(d3d::Device* device, d3d::VertexBuffer* buffer, const SceneTextures& textures);
