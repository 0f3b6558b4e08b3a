#include "BatchProject.h"

#include "CommandLine.h"

#include "engine/ProjectTextures.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/ProjectInputs.h"
#include "platform/qt/DataFolder.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"

bool LoadBatchProject(const QString& fileName, TextureBank* textures, QString& error)
{
    ProjectData data;
    if (!ReadProjectFile(fileName, data, error)) return false;
    // The library the window offers, so a shipped or own material is known here too.
    MaterialLibrary library;
    library.Load(MaterialLibrary::ShippedFilePath(), MaterialLibrary::UserFilePath());
    ProjectInputs inputs;
    QStringList notes;
    QString reason;
    if (!InputsFromProject(data, &library, inputs, notes, reason)) {
        error = ProjectLoadError(fileName, reason);
        return false;
    }
    Params.ParamsActive = 1;
    DeriveStore(inputs, Params);
    if (textures) LoadProjectTextures(*textures, data.textures, DataFolder(), Params, notes);
    ApplyView(data.view, inputs, Params, notes);
    for (const QString& note : notes) Note(note);
    return true;
}
