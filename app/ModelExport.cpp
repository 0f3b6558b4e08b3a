#include "ModelExport.h"

#include "engine/TextureBank.h"
#include "export/StepExport.h"
#include "files/SafeWrite.h"
#include "model/Params.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

QImage ShownTextureImage(const d3d::Texture* texture)
{
    const QImage shown = OpenGLTextureImage(texture);
    return shown.isNull() ? RecordedTextureImage(texture) : shown;
}

std::optional<QString> ModelExporter::ChooseFile(const Kind& kind)
{
    // The name chosen last for this project, or the project's own name.
    const QString project = project_ ? project_() : QString();
    SaveDialogRequest request;
    request.title = kind.title;
    request.fileName = !kind.last->fileName.isEmpty() && kind.last->project == project ? kind.last->fileName
        : project.isEmpty() ? QCoreApplication::translate("ModelExport", "Без имени")
                            : QFileInfo(project).completeBaseName();
    request.filters = QStringList{kind.filter};
    SaveDialogAnswer answer;
    if (!dialogs_.chooseFile || !dialogs_.chooseFile(request, answer)) return std::nullopt;

    const QString suffix = QStringLiteral(".") + QFileInfo(answer.fileName).suffix().toLower();
    const QString fileName =
        kind.extensions.contains(suffix) ? answer.fileName : ReplaceExtension(answer.fileName, kind.extensions.first());
    if (QFileInfo::exists(fileName) && !messages_->Confirm(ReplaceFileQuestion(fileName))) return std::nullopt;
    *kind.last = {project, answer.fileName};
    return fileName;
}

void ModelExporter::Report(const QString& fileName, const QString& failure)
{
    if (failure.isEmpty())
        messages_->Information(FileSavedText(fileName));
    else
        messages_->Error(failure);
}

void ModelExporter::ExportStepMenuClick()
{
    const auto fileName = ChooseFile({QCoreApplication::translate("ModelExport", "Экспорт в STEP"),
                                      QStringLiteral("STEP (*.step *.stp)"),
                                      {QStringLiteral(".step"), QStringLiteral(".stp")},
                                      &step_});
    if (!fileName) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const StepExportResult result = ExportStep(Params, *fileName, error);
    QApplication::restoreOverrideCursor();
    Report(*fileName, result == StepExportResult::Written ? QString() : StepExportFailure(result, *fileName, error));
}

void ModelExporter::ExportGltfMenuClick()
{
    const auto fileName = ChooseFile({QCoreApplication::translate("ModelExport", "Экспорт сцены в glTF"),
                                      QStringLiteral("glTF (*.glb *.gltf)"),
                                      {QStringLiteral(".glb"), QStringLiteral(".gltf")},
                                      &gltf_});
    if (!fileName) return;
    QString error;
    const std::optional<SceneView> view = view_ ? std::optional(view_()) : std::nullopt;
    const bool written = ExportScene(*RecordScene(textures_ ? *textures_ : SceneTextures{}), images_, *fileName, error,
                                     view ? &*view : nullptr);
    Report(*fileName, written ? QString() : CannotWriteFile(*fileName, error));
}
