// --drawing PROJECT -o FILE.pdf: the workshop drawing as a PDF, with no display (the form:
// cli/DrawingCommand.cpp).
#include "GuiForms.h"
#include "drawing/paint/PdfDrawing.h"

#include "cli/BatchProject.h"
#include "cli/DrawingRequest.h"
#include "cli/ErrorLine.h"
#include "cli/OutputFile.h"
#include "model/Params.h"
#include "model/ProjectDocument.h"
#include "model/drawing/DrawingSheet.h"

#include <QGuiApplication>

int RunDrawingPdf(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    // Fonts and the PDF writer need Qt Gui, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // first: the failures speak the run's language
    if (!CanWrite(request.output, error)) return Fail(error);
    ProjectDocument document;
    if (!LoadBatchProject(request.project, error, {}, &document)) return Fail(error);
    const Sheet sheet = MakeDrawingSheet(Params, document, DrawingOptionsOf(request));
    const QByteArray bytes = WriteSheetPdf(sheet, QString::fromStdString(document.title));
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}
