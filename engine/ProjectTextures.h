#pragma once
// The textures a project names, loaded by one rule for the window's project editor and the
// batch forms, falling back to the program's own picture.
#include "TextureBank.h"

#include "model/Params.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Loads each texture `textures` names by its key (absolute files; empty for the program's
// own) into bank and its file into p.TextureFiles; one that cannot be loaded gives the
// program's own picture from defaultFolder and a note, and a program's picture that cannot be
// loaded leaves the element untextured.
void LoadProjectTextures(TextureBank& bank, const QMap<QString, QString>& textures, const QString& defaultFolder,
                         Parameters& p, QStringList& notes);
