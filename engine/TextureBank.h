#pragma once
// The scene's textures as the engine keeps them: made on its device, kept while that device is
// made anew (they live in the device's share group), released with the engine, while the
// window system that made them still exists.
#include "draw/SceneTextures.h"

#include <QImage>

#include <functional>
#include <string>

class TextureBank {
public:
    // device gives the device that makes the textures; it may give nullptr (nothing loads).
    explicit TextureBank(std::function<d3d::Device*()> device) : device_(std::move(device)) {}

    // Loads the picture file path into the texture's slot. False, with the slot as it was, when
    // there is no device or the file cannot be read. notice, when given, gets why it was
    // refused, or what is wrong with a picture loaded all the same.
    bool Load(SceneTexture texture, const std::string& path, std::string* notice = nullptr);
    // Loads every texture's own picture from folder (with a trailing separator); a picture that
    // cannot be read leaves its slot empty, and its element is drawn untextured.
    void LoadDefaults(const std::string& folder);
    // The program's own picture of one texture; false (the slot emptied) when it cannot be read.
    bool LoadDefault(SceneTexture texture, const std::string& folder);

    const SceneTextures& Textures() const { return textures_; }
    void Clear() { textures_.Clear(); }

private:
    std::function<d3d::Device*()> device_;
    SceneTextures textures_;
};

// The picture a texture of the OpenGL device shows; a null image for any other texture.
QImage OpenGLTextureImage(const d3d::Texture* texture);
