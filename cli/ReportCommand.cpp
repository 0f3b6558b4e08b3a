// --report PROJECT [--format text|csv|csv-excel|json|pdf] [-o FILE]: the "Детали" report of a
// project as a design record, with no window. Every form but pdf needs no display; pdf holds a
// picture of the project's view, so the window module writes it (gui/PdfReportCommand.cpp).
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"
#include "WindowModule.h"

#include "model/Params.h"
#include "report/DesignRecord.h"
#include "report/ReportWriters.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString PdfFormat = QStringLiteral("pdf");

ReportFormat FormatOf(const CommandRequest& request)
{
    return request.format.isEmpty() ? ReportFormat::Text : *ReportFormatFromName(request.format.toStdString());
}

int RunReport(const CommandRequest& request, int& argc, char** argv)
{
    if (request.format == PdfFormat) return RunInWindowModule(WindowWork::PdfReport, request, argc, argv);
    QString error;
    // No window system: the project is loaded with no widget. The application first: the
    // failures speak the run's language.
    QCoreApplication app(argc, argv);
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    if (!LoadBatchProject(request.project, error)) return Fail(error);

    // Only the spreadsheet's CSV follows the user's locale; the text form stays as scripts read it.
    const ReportFormat format = FormatOf(request);
    const std::string decimalPoint =
        format == ReportFormat::SpreadsheetCsv ? QLocale::system().decimalPoint().toStdString() : ".";
    const std::string text =
        WriteReport(MakeDesignRecord(Params, ReportedProjectFile(request.project)), format, decimalPoint);
    const QByteArray bytes = QByteArray::fromStdString(text);
    return WriteOutput(request.output, bytes);
}

}  // namespace

BatchForm ReportForm()
{
    BatchForm form;
    form.option = "report";
    form.synopsis = "[--format text|csv|csv-excel|json|pdf] [-o FILE]";
    form.description = "Print the \"Детали\" report of PROJECT with its inputs, or write it to FILE "
                       "(csv-excel: for spreadsheets; pdf: needs -o and OpenGL).";
    form.takes = {"output", "format"};
    form.check = [](const CommandRequest& request) {
        if (request.format == PdfFormat)
            return request.output.isEmpty() ? QString("--format pdf needs -o FILE") : QString();
        if (request.format.isEmpty() || ReportFormatFromName(request.format.toStdString())) return QString();
        return QString("unknown report format '%1': use text, csv, csv-excel, json or pdf").arg(request.format);
    };
    form.run = RunReport;
    return form;
}
