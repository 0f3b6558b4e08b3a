// --report PROJECT --format pdf -o FILE: the "Детали" report as a printable design record with
// a picture of the project's view, drawn as --render draws it, so it needs OpenGL as --render
// does (the form: cli/ReportCommand.cpp).
#include "BatchScene.h"
#include "GuiForms.h"

#include "cli/BatchProject.h"
#include "cli/ErrorLine.h"
#include "cli/OutputFile.h"
#include "model/Params.h"
#include "report/DesignRecord.h"
#include "report/pdf/ReportPdf.h"

#include <QLocale>

int RunPdfReport(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    BatchScene batch;
    if (!batch.Start(request.project, request.output, argc, argv, error)) return Fail(error);
    OffscreenScene& scene = batch.Scene();
    QImage picture;
    if (!scene.Render(PictureFrame{kStartPanelSize * 2, kStartPanelSize}, picture, error)) return Fail(error);
    DesignRecord record = MakeDesignRecord(Params, ReportedProjectFile(request.project));
    record.Document = batch.Document();
    const QByteArray bytes = WriteReportPdf(record, picture, QLocale().decimalPoint());
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}
