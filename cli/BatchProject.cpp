#include "BatchProject.h"

#include "ErrorLine.h"

#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/ProjectInputs.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"

#include <QDir>
#include <QFileInfo>

bool LoadBatchProject(const QString& fileName, QString& error, const BatchTextureLoader& loadTextures,
                      ProjectDocument* document)
{
    ProjectData data;
    if (!ReadProjectFile(fileName, data, error)) return false;
    // The library the window offers, so a shipped or own material is known here too.
    MaterialLibrary library;
    library.Load(MaterialLibrary::ShippedFilePath(), MaterialLibrary::UserFilePath());
    // A user's file that could not be read is told as the window tells it; the run goes on without it.
    if (const QString problem = library.UserProblem(); !problem.isEmpty()) Note(problem);
    ProjectInputs inputs;
    QStringList notes;
    QString reason;
    if (!InputsFromProject(data, &library, inputs, notes, reason)) {
        error = ProjectLoadError(fileName, reason);
        return false;
    }
    DeriveStore(inputs, Params);
    if (document) *document = inputs.Document();
    if (loadTextures) loadTextures(data.textures, notes);
    ApplyView(data.view, inputs, Params, notes);
    for (const QString& note : notes) Note(note);
    return true;
}

std::string ReportedProjectFile(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()).toStdString();
}
