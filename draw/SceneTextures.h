#pragma once
// The textures the scene's elements show, one slot per row of the texture table. They are
// owned by whoever owns the device that made them (the engine); the drawing only reads them.
#include "model/SceneTexture.h"
#include "platform/Device.h"

#include <array>

class SceneTextures {
public:
    d3d::TextureRef& operator[](SceneTexture texture) { return slots_[IndexOf(texture)]; }
    const d3d::TextureRef& operator[](SceneTexture texture) const { return slots_[IndexOf(texture)]; }
    void Clear()
    {
        for (d3d::TextureRef& slot : slots_) slot.reset();
    }

private:
    std::array<d3d::TextureRef, SceneTextureCount> slots_;
};
