#include "ModelExport.h"

#include "files/SafeWrite.h"
#include "export/StepExport.h"
#include "model/Params.h"
#include "platform/gl/GLTexture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>

QImage ShownTextureImage(const Texture* texture)
{
    if (const auto* gl = dynamic_cast<const GLTexture*>(texture)) return gl->Image();
    return RecordedTextureImage(texture);
}

std::optional<QString> ModelExporter::ChooseFile(const Kind& kind)
{
    SaveDialogRequest request;
    request.title = kind.title;
    request.fileName = *kind.lastName;
    request.filters = QStringList{kind.filter};
    SaveDialogAnswer answer;
    if (!dialogs_.chooseFile || !dialogs_.chooseFile(request, answer)) return std::nullopt;

    // ".stp" is as good as ".step"; anything else gets the kind's own extension.
    const QString suffix = QFileInfo(answer.fileName).suffix().toLower();
    const bool keep = suffix == kind.extension.mid(1) || (kind.extension == ".step" && suffix == "stp");
    const QString fileName = keep ? answer.fileName : ReplaceExtension(answer.fileName, kind.extension);
    if (QFileInfo::exists(fileName) && dialogs_.confirmOverwrite && !dialogs_.confirmOverwrite(fileName))
        return std::nullopt;
    *kind.lastName = answer.fileName;
    return fileName;
}

void ModelExporter::Report(bool written, const QString& fileName, const QString& error)
{
    const auto& show = written ? dialogs_.showInfo : dialogs_.showError;
    if (!show) return;
    show(written ? QStringLiteral("Создан/обновлен файл ") + fileName
                 : CannotWriteFile(fileName, error));
}

void ModelExporter::ExportStepMenuClick()
{
    const auto fileName =
        ChooseFile({QStringLiteral("Экспорт в STEP"), QStringLiteral("STEP (*.step *.stp)"), QStringLiteral(".step"),
                    &stepName_});
    if (!fileName) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool written = ExportStep(Params, *fileName, error);
    QApplication::restoreOverrideCursor();
    Report(written, *fileName, error);
}

void ModelExporter::ExportGltfMenuClick()
{
    const auto fileName = ChooseFile(
        {QStringLiteral("Экспорт сцены в glTF"), QStringLiteral("glTF (*.glb)"), QStringLiteral(".glb"), &gltfName_});
    if (!fileName) return;
    QString error;
    const std::optional<SceneView> view = view_ ? std::optional(view_()) : std::nullopt;
    const bool written =
        ExportSceneGlb(RecordScene()->device.draws, images_, *fileName, error, view ? &*view : nullptr);
    Report(written, *fileName, error);
}

void ModelExporter::AddMenuEntries(QMenu* menu, QAction* before)
{
    const auto add = [&](const QString& text, const char* name, void (ModelExporter::*click)()) {
        auto* action = new QAction(text, menu);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, [this, click] { (this->*click)(); });
        menu->insertAction(before, action);
    };
    add(QStringLiteral("Экспорт в STEP..."), "ExportStepMenu", &ModelExporter::ExportStepMenuClick);
    add(QStringLiteral("Экспорт сцены в glTF..."), "ExportGltfMenu", &ModelExporter::ExportGltfMenuClick);
    if (before) menu->insertSeparator(before);
}
