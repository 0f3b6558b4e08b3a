// --report PROJECT [--format text|csv|csv-excel|json|pdf] [-o FILE]: the "Детали" report of a
// project as a design record, with no window. Every form but pdf needs no display; pdf holds a
// picture of the project's view drawn as --render draws it, so it needs OpenGL as --render does.
#include "BatchForms.h"
#include "BatchProject.h"
#include "OutputFile.h"
#include "VirtualDisplay.h"

#include "engine/OpenGLSetup.h"
#include "engine/ScenePicture.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "platform/qt/DataFolder.h"
#include "report/DesignRecord.h"
#include "report/ReportWriters.h"
#include "report/pdf/ReportPdf.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString PdfFormat = QStringLiteral("pdf");

// The main window's drawing panel at its start size, the view --render draws; the picture is
// drawn at twice its size so that it prints sharp.
const QSize kStartPanelSize(StartPanelWidth, StartPanelHeight);

ReportFormat FormatOf(const CommandRequest& request)
{
    return request.format.isEmpty() ? ReportFormat::Text : *ReportFormatFromName(request.format.toStdString());
}

std::string ProjectFileOf(const CommandRequest& request)
{
    return QDir::toNativeSeparators(QFileInfo(request.project).absoluteFilePath()).toStdString();
}

int RunPdfReport(const CommandRequest& request, char** argv, int& argc)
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
    if (!LoadBatchProject(request.project, &scene.Loop().Textures(), error)) return Fail(error);
    QImage picture;
    if (!scene.Render(PictureFrame{kStartPanelSize * 2, kStartPanelSize}, picture, error)) return Fail(error);
    const QByteArray bytes =
        WriteReportPdf(MakeDesignRecord(Params, ProjectFileOf(request)), picture, QLocale().decimalPoint());
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}

int RunReport(const CommandRequest& request, int& argc, char** argv)
{
    if (request.format == PdfFormat) return RunPdfReport(request, argv, argc);
    QString error;
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    // No window system: the project is loaded with no widget.
    QCoreApplication app(argc, argv);
    if (!LoadBatchProject(request.project, nullptr, error)) return Fail(error);

    // Only the spreadsheet's CSV follows the user's locale; the text form stays as scripts read it.
    const ReportFormat format = FormatOf(request);
    const std::string decimalPoint =
        format == ReportFormat::SpreadsheetCsv ? QLocale::system().decimalPoint().toStdString() : ".";
    const std::string text = WriteReport(MakeDesignRecord(Params, ProjectFileOf(request)), format, decimalPoint);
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
