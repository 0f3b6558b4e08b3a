#include "BatchProject.h"

#include "CommandLine.h"

#include "platform/qt/DataFolder.h"
#include "app/ProjectSession.h"
#include "editors/PipeUnit.h"
#include "editors/ProjectControls.h"
#include "editors/SceneUnit.h"
#include "model/Params.h"
#include "project/ProjectFile.h"

BatchProject::BatchProject(std::function<Device*()> device)
    : withTextures_(bool(device)),
      pipe_(std::make_unique<TPipeForm>(device ? std::move(device) : [] { return static_cast<Device*>(nullptr); })),
      scene_(std::make_unique<TSceneForm>()),
      controls_(std::make_unique<ProjectControls>(*pipe_, *scene_, DataFolder()))
{
    materials_.Load(MaterialLibrary::ShippedFilePath(), MaterialLibrary::UserFilePath());
    pipe_->SetMaterialLibrary(&materials_);
    // The store follows the editors at once, as in the running program.
    Params.ParamsActive = 1;
    pipe_->UpDateParams(nullptr);
    scene_->UpDateParams(nullptr);
}

BatchProject::~BatchProject() = default;

bool BatchProject::Load(const QString& fileName, QString& error)
{
    ProjectData data;
    QString reason;
    QStringList notes;
    if (!ReadProjectFile(fileName, data, error)) return false;
    // Without a device the pictures would only be noted as not loaded.
    if (!withTextures_) data.textures.clear();
    if (!ApplyProject(*controls_, data, notes, reason)) {
        error = ProjectLoadError(fileName, reason);
        return false;
    }
    for (const QString& note : notes) Note(note);
    return true;
}
