// The window module's entry (cli/WindowCall.h): the program loads this module only for the
// window and the batch forms that draw or read pictures, so its other runs load no Qt Gui.
#include "GuiForms.h"

#include "app/RunProgram.h"
#include "cli/ErrorLine.h"
#include "cli/RunLanguage.h"
#include "cli/WindowCall.h"
#include "model/Params.h"

#include <QCoreApplication>

#include <csignal>

namespace {

int Run(WindowWork work, const CommandRequest& request, int& argc, char** argv, const Parameters& programStore)
{
    // The drawing reads the program's store; a second one would be drawn from nothing.
    if (&programStore != &Params)
        return Fail(QCoreApplication::translate("WindowModule", "модуль окна не видит хранилище параметров программы"));
    // As the program does at start, for whoever else loads the module: a write past a file-size
    // limit fails with EFBIG and is reported instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The module's own copy of the language's state, for the application objects it makes.
    ApplyLanguageToApplications(request.language);
    switch (work) {
    case WindowWork::Window:
        return RunProgram(request, argc, argv);
    case WindowWork::Render:
        return RunRender(request, argc, argv);
    case WindowWork::PdfReport:
        return RunPdfReport(request, argc, argv);
    case WindowWork::GltfExport:
        return RunGltfExport(request, argc, argv);
    case WindowWork::DrawingPdf:
        return RunDrawingPdf(request, argc, argv);
    }
    return Fail(
        QCoreApplication::translate("WindowModule", "неизвестная работа модуля окна: %1").arg(static_cast<int>(work)));
}

}  // namespace

extern "C" Q_DECL_EXPORT const WindowModule* chord_window_module()
{
    static const WindowModule module{kWindowModuleAbi, sizeof(CommandRequest), &Run};
    return &module;
}
