#include "BatchTextures.h"

#include "engine/ProjectTextures.h"
#include "model/Params.h"
#include "platform/qt/DataFolder.h"

BatchTextureLoader BatchTextures(TextureBank& bank)
{
    return [&bank](const QMap<QString, QString>& textures, QStringList& notes) {
        LoadProjectTextures(bank, textures, DataFolder(), Params, notes);
    };
}
