#pragma once
// The six textures of a project with no window: the store's texture each key of the
// "textures" section fills, and their loading onto a device, falling back to the program's
// own picture as the window does.
#include "model/Params.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <span>

class Device;

struct TextureSlot {
    const char* key;  // in the file; the program's own picture is key + ".jpg"
    TextureRef Parameters::*texture;
};
std::span<const TextureSlot> TextureSlots();
QString DefaultTextureFile(const TextureSlot& slot);

// Loads each texture textures names (absolute files; empty for the program's own) on device
// into p; one that cannot be loaded gives the program's own picture from defaultFolder and a
// note, and a program's picture that cannot be loaded leaves the element untextured.
void LoadProjectTextures(Device& device, const QMap<QString, QString>& textures, const QString& defaultFolder,
                         Parameters& p, QStringList& notes);
