// --drawing PROJECT -o FILE [--format pdf|svg|dxf] [--page a3|a4]: the design's workshop drawing
// with no window. SVG and DXF are written here with Qt Core only; a PDF needs Qt Gui's fonts and
// PDF writer, so the window module writes it (gui/DrawingPdfCommand.cpp), with no display.
#include "BatchForms.h"
#include "BatchProject.h"
#include "DrawingRequest.h"
#include "ErrorLine.h"
#include "OutputFile.h"
#include "WindowModule.h"
#include "drawing/DxfDrawing.h"
#include "drawing/SvgDrawing.h"

#include "model/Params.h"
#include "model/ProjectDocument.h"
#include "model/drawing/DrawingSheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

QString DrawingFormatOf(const CommandRequest& request)
{
    if (!request.format.isEmpty()) return request.format;
    if (IsStandardOutput(request.output)) return QStringLiteral("pdf");
    return QFileInfo(request.output).suffix().toLower();
}

SheetOptions DrawingOptionsOf(const CommandRequest& request)
{
    SheetOptions options;
    options.page = request.page == QLatin1String("a4") ? PageSize::A4 : PageSize::A3;
    options.decimalPoint = QLocale().decimalPoint().toStdString();
    return options;
}

namespace {

int RunDrawing(const CommandRequest& request, int& argc, char** argv)
{
    const QString format = DrawingFormatOf(request);
    if (format == QLatin1String("pdf")) return RunInWindowModule(WindowWork::DrawingPdf, request, argc, argv);
    QString error;
    QCoreApplication app(argc, argv);  // first: the failures speak the run's language
    if (!CanWrite(request.output, error)) return Fail(error);
    ProjectDocument document;
    if (!LoadBatchProject(request.project, error, {}, &document)) return Fail(error);
    const Sheet sheet = MakeDrawingSheet(Params, document, DrawingOptionsOf(request));
    const std::string bytes =
        format == QLatin1String("svg") ? WriteSheetSvg(sheet, document.title) : WriteSheetDxf(sheet);
    return WriteOutput(request.output, QByteArray::fromStdString(bytes));
}

}  // namespace

BatchForm DrawingForm()
{
    BatchForm form;
    form.option = "drawing";
    form.synopsis = "-o FILE [--format pdf|svg|dxf] [--page a3|a4]";
    form.description = "Write the workshop drawing of PROJECT to FILE: PDF, SVG or DXF by --format, else by "
                       "FILE's extension (pdf for -).";
    form.takes = {"output", "format", "page"};
    form.needs = {"output"};
    form.check = [](const CommandRequest& request) {
        if (!request.page.isEmpty() && request.page != "a3" && request.page != "a4")
            return QString("bad page '%1': expected a3 or a4").arg(request.page);
        const QString format = DrawingFormatOf(request);
        if (format == "pdf" || format == "svg" || format == "dxf") return QString();
        if (!request.format.isEmpty())
            return QString("unknown drawing format '%1': use pdf, svg or dxf").arg(request.format);
        return QString("cannot tell the drawing's format from '%1': name a .pdf, .svg or .dxf file or give --format")
            .arg(request.output);
    };
    form.run = RunDrawing;
    return form;
}
