// --report PROJECT --format pdf -o FILE: the "Детали" report as a printable design record with
// a picture of the project's view, drawn as --render draws it, so it needs OpenGL as --render
// does (the form: cli/ReportCommand.cpp).
#include "BatchTextures.h"
#include "GuiForms.h"
#include "VirtualDisplay.h"

#include "cli/BatchProject.h"
#include "cli/OutputFile.h"
#include "engine/OpenGLSetup.h"
#include "engine/ScenePicture.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "platform/qt/DataFolder.h"
#include "report/DesignRecord.h"
#include "report/pdf/ReportPdf.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

// The main window's drawing panel at its start size, the view --render draws; the picture is
// drawn at twice its size so that it prints sharp.
const QSize kStartPanelSize(StartPanelWidth, StartPanelHeight);

}  // namespace

int RunPdfReport(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    if (!CanWrite(request.output, error)) return Fail(error);
    VirtualDisplay display;  // declared before the application: it outlives the connection
    if (!HasDisplay() && !display.Start(error)) return Fail(error);

    PrepareOpenGL();
    QGuiApplication app(argc, argv);
    OffscreenScene scene;
    if (!scene.Create(error)) return Fail(error);
    scene.Loop().Textures().LoadDefaults(DataFolder().toStdString());
    if (!LoadBatchProject(request.project, error, BatchTextures(scene.Loop().Textures()))) return Fail(error);
    QImage picture;
    if (!scene.Render(PictureFrame{kStartPanelSize * 2, kStartPanelSize}, picture, error)) return Fail(error);
    const QByteArray bytes =
        WriteReportPdf(MakeDesignRecord(Params, ReportedProjectFile(request.project)), picture, QLocale().decimalPoint());
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}
