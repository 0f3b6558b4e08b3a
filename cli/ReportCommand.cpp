// --report PROJECT [--format text|csv|json] [-o FILE]: the "Детали" report of a project,
// with no window and no display.
#include "BatchForms.h"
#include "BatchProject.h"
#include "OutputFile.h"

#include "model/PathReport.h"
#include "model/Params.h"
#include "report/ReportWriters.h"

#include <QCoreApplication>

namespace {

ReportFormat FormatOf(const CommandRequest& request)
{
    return request.format.isEmpty() ? ReportFormat::Text : *ReportFormatFromName(request.format.toStdString());
}

int RunReport(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    // No window system: the project is loaded with no widget.
    QCoreApplication app(argc, argv);
    if (!LoadBatchProject(request.project, nullptr, error)) return Fail(error);

    const std::string text = WriteReport(MakePathReport(Params), FormatOf(request));
    const QByteArray bytes = QByteArray::fromStdString(text);
    return WriteWhole(request.output.isEmpty() ? QStringLiteral("-") : request.output, bytes, error) ? ExitOk : Fail(error);
}

}  // namespace

BatchForm ReportForm()
{
    BatchForm form;
    form.option = "report";
    form.synopsis = "[--format text|csv|json] [-o FILE]";
    form.description = "Print the \"Детали\" report of PROJECT, or write it to FILE.";
    form.takes = {"output", "format"};
    form.check = [](const CommandRequest& request) {
        if (request.format.isEmpty() || ReportFormatFromName(request.format.toStdString())) return QString();
        return QString("unknown report format '%1': use text, csv or json").arg(request.format);
    };
    form.run = RunReport;
    return form;
}
