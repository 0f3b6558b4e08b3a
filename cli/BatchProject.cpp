#include "BatchProject.h"

#include "ErrorLine.h"
#include "pipes/PipeTable.h"

#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/ProjectInputs.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool ReadInputs(const QString& fileName, ProjectData& data, ProjectInputs& inputs, QStringList& notes, QString& error,
                MaterialLibrary& library)
{
    if (!ReadProjectFile(fileName, data, error)) return false;
    // The library the window offers, so a shipped or own material is known here too.
    library.Load(MaterialLibrary::ShippedFilePath(), MaterialLibrary::UserFilePath());
    // A user's file that could not be read is told as the window tells it; the run goes on without it.
    if (const QString problem = library.UserProblem(); !problem.isEmpty()) Note(problem);
    // The pipe tables likewise, so a project's size is known as in the window.
    PipeLibrary pipes;
    pipes.Load(PipeLibrary::ShippedFilePath(), PipeLibrary::UserFilePath());
    if (const QString problem = pipes.UserProblem(); !problem.isEmpty()) Note(problem);
    QString reason;
    if (!InputsFromProject(data, &library, &pipes, inputs, notes, reason)) {
        error = ProjectLoadError(fileName, reason);
        return false;
    }
    return true;
}

}  // namespace

bool LoadBatchProject(const QString& fileName, QString& error, const BatchTextureLoader& loadTextures,
                      ProjectDocument* document)
{
    ProjectData data;
    ProjectInputs inputs;
    QStringList notes;
    MaterialLibrary library;
    if (!ReadInputs(fileName, data, inputs, notes, error, library)) return false;
    DeriveStore(inputs, Params);
    if (document) *document = inputs.Document();
    if (loadTextures) loadTextures(data.textures, notes);
    ApplyView(data.view, inputs, Params, notes);
    for (const QString& note : notes) Note(note);
    return true;
}

bool ReadBatchProject(const QString& fileName, ProjectData& data, ProjectInputs& inputs, QString& error,
                      MaterialLibrary* library)
{
    MaterialLibrary own;
    QStringList notes;
    if (!ReadInputs(fileName, data, inputs, notes, error, library ? *library : own)) return false;
    for (const QString& note : notes) Note(note);
    return true;
}

std::string ReportedProjectFile(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()).toStdString();
}
