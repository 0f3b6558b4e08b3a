// --export-step PROJECT -o FILE and --export-gltf PROJECT -o FILE: the transducer's solids for
// a CAD system and the scene for a 3D viewer, with no window and no display. STEP is written
// here (through the STEP module), the scene by the window module (gui/GltfExportCommand.cpp),
// which holds the picture libraries its textures need.
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"
#include "WindowModule.h"

#include "export/StepExport.h"
#include "model/Params.h"

#include <QCoreApplication>

namespace {

int RunStepExport(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    QCoreApplication app(argc, argv);  // first: the failures speak the run's language
    if (!CanWrite(request.output, error)) return Fail(error);
    if (!LoadBatchProject(request.project, error)) return Fail(error);

    QByteArray bytes;
    const StepExportResult made = StepFileBytes(Params, request.output, bytes, error);
    if (made != StepExportResult::Written) return Fail(StepExportFailure(made, request.output, error));
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}

BatchForm ExportForm(const char* option, const char* file, const char* description)
{
    BatchForm form;
    form.option = option;
    form.synopsis = QStringLiteral("-o %1").arg(file);
    form.description = description;
    form.takes = {"output"};
    form.needs = {"output"};
    return form;
}

}  // namespace

BatchForm ExportStepForm()
{
    BatchForm form = ExportForm("export-step", "FILE.step",
                                "Write the transducer's parts of PROJECT as named, coloured STEP solids to FILE.");
    form.run = RunStepExport;
    return form;
}

BatchForm ExportGltfForm()
{
    BatchForm form =
        ExportForm("export-gltf", "FILE.glb",
                   "Write the scene of PROJECT as drawn, with its textures, as glTF to FILE (text for .gltf).");
    form.run = [](const CommandRequest& request, int& argc, char** argv) {
        return RunInWindowModule(WindowWork::GltfExport, request, argc, argv);
    };
    return form;
}
