#include "TextureBank.h"

#include "platform/gl/GLTexture.h"

bool TextureBank::Load(SceneTexture texture, const std::string& path, std::string* notice)
{
    d3d::Device* device = device_ ? device_() : nullptr;
    d3d::TextureRef loaded;
    if (device == nullptr || d3d::FAILED(device->CreateTextureFromFile(path, loaded, notice)) || !loaded) return false;
    textures_[texture] = std::move(loaded);
    return true;
}

bool TextureBank::LoadDefault(SceneTexture texture, const std::string& folder)
{
    if (Load(texture, folder + RowOf(texture).defaultFile)) return true;
    textures_[texture].reset();
    return false;
}

void TextureBank::LoadDefaults(const std::string& folder)
{
    for (const SceneTextureRow& row : SceneTextureRows) LoadDefault(row.id, folder);
}

QImage OpenGLTextureImage(const d3d::Texture* texture)
{
    const auto* gl = dynamic_cast<const d3d::GLTexture*>(texture);
    return gl ? gl->Image() : QImage();
}
