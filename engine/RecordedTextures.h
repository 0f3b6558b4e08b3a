#pragma once
// The scene's textures for a scene written to a file rather than drawn: made on a recording
// device, each keeps the file it was read from and its size.
#include "TextureBank.h"

#include <memory>
#include <string>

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
    // As large as the OpenGL device's textures (export/gltf reads them again at this size).
    static constexpr int MaxRecordedTextureSide = 4096;
    std::unique_ptr<d3d::RecordingDevice> device_;
    std::string lastProblem_;  // what reading the last picture said, for the device's notice
    TextureBank bank_;
};
