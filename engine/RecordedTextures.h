#pragma once
// The scene's textures for a scene written to a file rather than drawn: made on a recording
// device, each keeps the file it was read from and its size.
#include "TextureBank.h"

#include <memory>

namespace d3d {
class RecordingDevice;
}

class RecordedTextures {
public:
    RecordedTextures();
    ~RecordedTextures();

    // Loads as the window's textures do; only a plain file is read (a FIFO or a device named as
    // a texture would never end).
    TextureBank& Bank() { return bank_; }

private:
    std::unique_ptr<d3d::RecordingDevice> device_;
    TextureBank bank_;
};
