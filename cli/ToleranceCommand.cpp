// --tolerance PROJECT [--samples N] [--seed S] [--format text|csv|json] [-o FILE]: whether the
// design works over its operating temperatures with the workshop's tolerances ("Допуски"), with
// no window and no display. A design that does not work is a result, not a failure: the exit
// status is 0 either way; a project without a nominal path fails as --sweep does.
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"

#include "model/Params.h"
#include "model/tolerance/ToleranceAnalysis.h"
#include "report/ToleranceWriters.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>

namespace {

// Enough for a yield to a tenth of a per mille; more is a slip of the keyboard.
constexpr int kMostSamples = 10'000'000;

struct YieldRun {
    int samples = DefaultYieldSamples;
    std::uint64_t seed = DefaultYieldSeed;
};

std::optional<YieldRun> ParseYieldRun(const CommandRequest& request, QString& error)
{
    YieldRun run;
    bool ok = true;
    if (!request.samples.isEmpty()) run.samples = QLocale::c().toInt(request.samples, &ok);
    if (!ok || run.samples < 0 || run.samples > kMostSamples) {
        error = QString("bad --samples '%1': expected 0 to %2").arg(request.samples).arg(kMostSamples);
        return std::nullopt;
    }
    if (!request.seed.isEmpty()) run.seed = QLocale::c().toULongLong(request.seed, &ok);
    if (!ok) {
        error = QString("bad --seed '%1': expected a whole number from 0 to 18446744073709551615").arg(request.seed);
        return std::nullopt;
    }
    return run;
}

int RunTolerance(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    const std::optional<YieldRun> run = ParseYieldRun(request, error);
    if (!run) return Fail(error, ExitUsage);
    QCoreApplication app(argc, argv);
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    if (!LoadBatchProject(request.project, error)) return Fail(error);

    const ToleranceReport report = MakeToleranceReport(Params, run->samples, run->seed);
    if (!report.Design.Valid) {
        QStringList reasons;
        for (PathFault fault : report.Design.Faults) reasons << QString::fromStdString(PathFaultText(fault));
        return Fail(QString("%1 has no sounding path at its nominal speeds, so no design to analyse: %2")
                        .arg(request.project, reasons.join("; ")));
    }
    for (const std::string& note : report.Notes) Note(QString::fromStdString(note));
    const ToleranceFormat format =
        request.format.isEmpty() ? ToleranceFormat::Text : *ToleranceFormatFromName(request.format.toStdString());
    return WriteOutput(request.output, QByteArray::fromStdString(WriteTolerance(report, format)));
}

}  // namespace

BatchForm ToleranceForm()
{
    BatchForm form;
    form.option = "tolerance";
    form.synopsis = "[--samples N] [--seed S] [--format text|csv|json] [-o FILE]";
    form.description = "Print whether PROJECT works over its operating temperatures with its manufacturing "
                       "tolerances (\"Допуски\"): the verdict, the working range, the worst case, the yield and "
                       "the miss against temperature; exit status 0 whether or not it works.";
    form.takes = {"output", "format", "samples", "seed"};
    form.check = [](const CommandRequest& request) {
        if (!request.format.isEmpty() && !ToleranceFormatFromName(request.format.toStdString()))
            return QString("unknown tolerance format '%1': use text, csv or json").arg(request.format);
        QString error;
        return ParseYieldRun(request, error) ? QString() : error;
    };
    form.run = RunTolerance;
    return form;
}
