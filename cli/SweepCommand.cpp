// --sweep PROJECT [--pipe-speed A:B:N] [--waveguide-speed A:B:N | --temperature A:B:N]
// [--format csv|json] [-o FILE]: the "Чувствительность" figures of a project over a grid of
// speed changes, or over temperatures with the speeds from their coefficients, with no window
// and no display.
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"

#include "model/Params.h"
#include "model/SpeedSensitivity.h"
#include "report/SweepWriters.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Enough for any plot or table a person reads; more is a slip of the keyboard.
constexpr int kMostPoints = 1'000'000;

// "FROM:TO:COUNT" in percent (°C for temperatures), with a decimal point whatever the locale;
// empty means the nominal speed alone. The error line when it is not one.
std::optional<SpeedSteps> ParseSteps(const QString& option, const QString& text, QString& error,
                                     bool temperatures = false)
{
    if (text.isEmpty()) return SpeedSteps{};
    const QStringList parts = text.split(':');
    const QLocale c = QLocale::c();
    bool fromOk = false, toOk = false, countOk = false;
    SpeedSteps steps;
    if (parts.size() == 3) {
        steps.From = c.toDouble(parts[0].trimmed(), &fromOk);
        steps.To = c.toDouble(parts[1].trimmed(), &toOk);
        steps.Count = c.toInt(parts[2].trimmed(), &countOk);
    }
    if (!fromOk || !toOk || !countOk || !std::isfinite(steps.From) || !std::isfinite(steps.To)) {
        error = temperatures
            ? QString("bad %1 '%2': expected FROM:TO:COUNT in °C, e.g. -40:120:17").arg(option, text)
            : QString("bad %1 '%2': expected FROM:TO:COUNT in percent, e.g. -5:5:11").arg(option, text);
        return std::nullopt;
    }
    if (steps.Count < 1 || steps.Count > kMostPoints) {
        error = QString("bad %1 '%2': COUNT must be 1 to %3").arg(option, text).arg(kMostPoints);
        return std::nullopt;
    }
    if (steps.Count == 1 && steps.From != steps.To) {
        error = QString("bad %1 '%2': a single point needs FROM equal to TO").arg(option, text);
        return std::nullopt;
    }
    if (temperatures && (steps.From < -273.15 || steps.To < -273.15 || steps.From > 2000 || steps.To > 2000)) {
        error = QString("bad %1 '%2': temperatures run from -273.15 to 2000 °C").arg(option, text);
        return std::nullopt;
    }
    if (!temperatures && (steps.From <= -100 || steps.To <= -100)) {
        error = QString("bad %1 '%2': a speed cannot fall by 100 % or more").arg(option, text);
        return std::nullopt;
    }
    return steps;
}

struct Grid {
    SpeedSteps pipe, waveguide;
    std::optional<SpeedSteps> temperatures;  // instead of the speeds' changes
};

std::optional<Grid> ParseGrid(const CommandRequest& request, QString& error)
{
    if (!request.temperature.isEmpty()) {
        if (!request.pipeSpeed.isEmpty() || !request.waveguideSpeed.isEmpty()) {
            error = "--temperature sets both speeds: it cannot be combined with --pipe-speed or --waveguide-speed";
            return std::nullopt;
        }
        const std::optional<SpeedSteps> temperatures = ParseSteps("--temperature", request.temperature, error, true);
        if (!temperatures) return std::nullopt;
        return Grid{{}, {}, temperatures};
    }
    const std::optional<SpeedSteps> pipe = ParseSteps("--pipe-speed", request.pipeSpeed, error);
    if (!pipe) return std::nullopt;
    const std::optional<SpeedSteps> waveguide = ParseSteps("--waveguide-speed", request.waveguideSpeed, error);
    if (!waveguide) return std::nullopt;
    if (qint64(pipe->Count) * waveguide->Count > kMostPoints) {
        error =
            QString("the sweep has %1 points: at most %2").arg(qint64(pipe->Count) * waveguide->Count).arg(kMostPoints);
        return std::nullopt;
    }
    return Grid{*pipe, *waveguide, std::nullopt};
}

int RunSweep(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    const std::optional<Grid> grid = ParseGrid(request, error);
    if (!grid) return Fail(error, ExitUsage);  // checked already; kept for a caller that skips the check
    // No window system: the project is loaded with no widget. The application first: the
    // failures speak the run's language.
    QCoreApplication app(argc, argv);
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    if (!LoadBatchProject(request.project, error)) return Fail(error);

    const SensitivityDesign design = MakeSensitivityDesign(Params);
    QStringList reasons;
    for (PathFault fault : design.Faults) reasons << QString::fromStdString(PathFaultText(fault));
    if (!design.Valid)
        return Fail(QString("%1 has no sounding path at its nominal speeds, so no waveguide to sweep: %2")
                        .arg(request.project, reasons.join("; ")));
    if (!reasons.isEmpty()) Note(QString("the project's path has faults: %1").arg(reasons.join("; ")));
    const Parameters& p = Params;
    const bool transverse = p.SoundingCase == 0;
    const std::vector<SpeedDrift> points = grid->temperatures
        ? SweepTemperatures(design, *grid->temperatures, p.DesignTemperature,
                            KnownCoefficient(transverse ? p.CTPipePerKelvin : p.CLPipePerKelvin),
                            KnownCoefficient(p.CLWSpeedPerKelvin))
        : SweepSpeeds(design, grid->pipe, grid->waveguide);
    if (grid->temperatures && !KnownCoefficient(transverse ? p.CTPipePerKelvin : p.CLPipePerKelvin))
        Note("the pipe's speed has no temperature coefficient: it is held fixed");
    if (grid->temperatures && !KnownCoefficient(p.CLWSpeedPerKelvin))
        Note("the waveguide's speed has no temperature coefficient: it is held fixed");
    const auto lost = std::count_if(points.begin(), points.end(), [](const SpeedDrift& d) { return !d.Ray; });
    if (lost > 0)
        Note(
            QString("%1 of %2 points lie beyond the critical angle (no refracted wave): their angle and miss are empty")
                .arg(lost)
                .arg(points.size()));

    const SweepFormat format =
        request.format.isEmpty() ? SweepFormat::Csv : *SweepFormatFromName(request.format.toStdString());
    const QByteArray bytes = QByteArray::fromStdString(WriteSweep(design, points, format));
    return WriteOutput(request.output, bytes);
}

}  // namespace

BatchForm SweepForm()
{
    BatchForm form;
    form.option = "sweep";
    form.synopsis = "[--pipe-speed A:B:N] [--waveguide-speed A:B:N | --temperature A:B:N] [--format csv|json] "
                    "[-o FILE]";
    form.description = "Print how far the ray misses the reflector of PROJECT when the sound speeds change by the "
                       "given percentages (\"Чувствительность\"), or with the temperature, or write it to FILE.";
    form.takes = {"output", "format", "pipe-speed", "waveguide-speed", "temperature"};
    form.check = [](const CommandRequest& request) {
        if (!request.format.isEmpty() && !SweepFormatFromName(request.format.toStdString()))
            return QString("unknown sweep format '%1': use csv or json").arg(request.format);
        if (request.pipeSpeed.isEmpty() && request.waveguideSpeed.isEmpty() && request.temperature.isEmpty())
            return QString("--sweep needs --pipe-speed, --waveguide-speed or --temperature");
        QString error;
        return ParseGrid(request, error) ? QString() : error;
    };
    form.run = RunSweep;
    return form;
}
