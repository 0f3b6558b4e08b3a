// --export-step PROJECT -o FILE and --export-gltf PROJECT -o FILE: the transducer's solids for
// a CAD system and the scene for a 3D viewer, with no window and no display.
#include "BatchForms.h"
#include "BatchProject.h"
#include "OutputFile.h"

#include "engine/RecordedTextures.h"

#include "export/GltfExport.h"
#include "files/SafeWrite.h"
#include "export/StepExport.h"
#include "model/Params.h"
#include "platform/qt/DataFolder.h"

#include <QGuiApplication>

#include <memory>

namespace {

int RunExport(const CommandRequest& request, int& argc, char** argv, bool scene)
{
    QString error;
    if (!CanWrite(request.output, error)) return Fail(error);
    // STEP needs no window system; the scene's textures are read as pictures, which the
    // offscreen platform serves.
    std::unique_ptr<QCoreApplication> app;
    if (scene) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    // The scene embeds the textures it shows, each from its file.
    RecordedTextures textures;
    if (scene) textures.Bank().LoadDefaults(DataFolder().toStdString());
    if (!LoadBatchProject(request.project, scene ? &textures.Bank() : nullptr, error)) return Fail(error);

    QByteArray bytes;
    if (scene) {
        if (!SceneGltfBytes(*RecordScene(textures.Bank().Textures()), RecordedTextureImage, IsBinaryGltfName(request.output), bytes, error))
            return Fail(CannotWriteFile(request.output, error));
    } else {
        const StepExportResult made = StepFileBytes(Params, request.output, bytes, error);
        if (made != StepExportResult::Written) return Fail(StepExportFailure(made, request.output, error));
    }
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}

BatchForm ExportForm(const char* option, const char* file, const char* description, bool scene)
{
    BatchForm form;
    form.option = option;
    form.synopsis = QStringLiteral("-o %1").arg(file);
    form.description = description;
    form.takes = {"output"};
    form.needs = {"output"};
    form.run = [scene](const CommandRequest& request, int& argc, char** argv) {
        return RunExport(request, argc, argv, scene);
    };
    return form;
}

}  // namespace

BatchForm ExportStepForm()
{
    return ExportForm("export-step", "FILE.step",
                      "Write the transducer's parts of PROJECT as named, coloured STEP solids to FILE.", false);
}

BatchForm ExportGltfForm()
{
    return ExportForm("export-gltf", "FILE.glb",
                      "Write the scene of PROJECT as drawn, with its textures, as glTF to FILE (text for .gltf).", true);
}
