#pragma once
// The textures the scene's elements show, one slot per row of the texture table. They are
// owned by whoever owns the device that made them (the engine); the drawing only reads them.
#include "model/SceneTexture.h"
#include "platform/Device.h"

#include <array>

class SceneTextures {
public:
    TextureRef& operator[](SceneTexture texture) { return slots_[IndexOf(texture)]; }
    const TextureRef& operator[](SceneTexture texture) const { return slots_[IndexOf(texture)]; }
    void Clear()
    {
        for (TextureRef& slot : slots_) slot.reset();
    }

private:
    std::array<TextureRef, SceneTextureCount> slots_;
};
