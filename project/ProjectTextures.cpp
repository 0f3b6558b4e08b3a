#include "ProjectTextures.h"

#include "platform/Device.h"

#include <QDir>

namespace {

const TextureSlot Slots[] = {
    {"PipeTexture", &Parameters::PipeTexture}, {"WTexture", &Parameters::WTexture},
    {"PEPTexture", &Parameters::PEPTexture},   {"ReflTexture", &Parameters::ReflTexture},
    {"ScobaTexture", &Parameters::ScobaTexture}, {"UnitTexture", &Parameters::UnitTexture},
};

bool Load(Device& device, const QString& path, TextureRef& texture)
{
    TextureRef loaded;
    if (FAILED(device.CreateTextureFromFile(path.toStdString(), loaded)) || !loaded) return false;
    texture = std::move(loaded);
    return true;
}

}  // namespace

std::span<const TextureSlot> TextureSlots() { return Slots; }

QString DefaultTextureFile(const TextureSlot& slot) { return QLatin1String(slot.key) + QLatin1String(".jpg"); }

void LoadProjectTextures(Device& device, const QMap<QString, QString>& textures, const QString& defaultFolder,
                         Parameters& p, QStringList& notes)
{
    for (const TextureSlot& slot : Slots) {
        const auto found = textures.find(slot.key);
        if (found == textures.end()) continue;
        TextureRef& texture = p.*slot.texture;
        if (!found->isEmpty()) {
            if (Load(device, *found, texture)) continue;
            notes << QStringLiteral("текстура %1: не удалось загрузить «%2», взята текстура по умолчанию")
                         .arg(slot.key, QDir::toNativeSeparators(*found));
        }
        if (!Load(device, QDir(defaultFolder).filePath(DefaultTextureFile(slot)), texture)) texture.reset();
    }
}
