// --design-series PROJECT (--pipes FILE.csv | --pipe-table SIZES) [--format text|csv|json] [-o FILE]
// [--out-dir DIR]: the design solver (model/solver/DesignSolver.h) for every pipe of a product
// line, each with the project's other inputs, one row a pipe, with no window and no display.
// The pipes are solved on every core, a pipe a task (model/solver/DesignSeries.h); the rows keep
// the list's order. A line of
// the list that is not a pipe is reported by its number and the rest goes on: the exit status
// is 1 when some line could not be read (or a file of --out-dir not written), 0 otherwise,
// whether or not each pipe has a design.
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"
#include "pipes/PipeList.h"
#include "pipes/PipeTable.h"
#include "pipes/PipeTableQuery.h"

#include "files/PlainFileRead.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/ProjectInputs.h"
#include "model/solver/DesignSeries.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"
#include "report/DesignWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <vector>

namespace {

struct SeriesPipe {
    QString name;
    double outer = 0, wall = 0;  // mm
    QString material;  // empty: the project's
    QString sizeName;  // the pipe tables' name, empty for a pipe of a list
};

// The pipes the command line names; false after reporting a failure that leaves none.
bool CollectPipes(const CommandRequest& request, std::vector<SeriesPipe>& pipes, bool& someLinesFailed)
{
    if (!request.pipeTable.isEmpty()) {
        PipeLibrary tables;
        tables.Load(PipeLibrary::ShippedFilePath(), PipeLibrary::UserFilePath());
        if (const QString problem = tables.UserProblem(); !problem.isEmpty()) Note(problem);
        const PipeTableAnswer answer = QueryPipeTable(tables.Sizes(), request.pipeTable);
        if (!answer.error.isEmpty()) {
            Fail(QString("--pipe-table %1: %2").arg(request.pipeTable, answer.error));
            return false;
        }
        for (const PipeSize& size : answer.rows) pipes.push_back({size.name, size.outer, size.wall, {}, size.name});
        return true;
    }
    QByteArray bytes;
    QString reason;
    if (!ReadPlainFile(request.pipes, PipeListFileKind, bytes, reason)) {
        Fail(reason);
        return false;
    }
    const PipeList list = ParsePipeList(bytes);
    for (const PipeListLine& error : list.errors) {
        Fail(QString("%1:%2: %3").arg(request.pipes).arg(error.line).arg(error.reason));
        someLinesFailed = true;
    }
    for (const ListedPipe& pipe : list.pipes) pipes.push_back({pipe.name, pipe.outer, pipe.wall, pipe.material, {}});
    return true;
}

// The project's inputs for one pipe: its diameter, wall, size name and, when it names one, its
// material; false when the library has no pipe material of that name.
bool InputsForPipe(const ProjectInputs& project, const SeriesPipe& pipe, const MaterialLibrary& library,
                   ProjectInputs& inputs)
{
    inputs = project;
    inputs.SetNumber(Input::DPipe, Bounded(EntryOf(Input::DPipe), pipe.outer));
    inputs.SetNumber(Input::HPipe, Bounded(EntryOf(Input::HPipe), pipe.wall));
    inputs.SetText(Input::PipeSize, pipe.sizeName.toStdString());
    return pipe.material.isEmpty() || ChoosePipeMaterial(library, pipe.material, inputs);
}

// A file name for a pipe's files in the folder: its name with only letters, digits and . - _
// kept (anything else, a slash among them, becomes _), never hidden, never the same as another's.
QString FileStem(const QString& name, QSet<QString>& taken)
{
    QString stem;
    for (const QChar c : name.left(100)) stem += c.isLetterOrNumber() || c == '-' || c == '_' || c == '.' ? c : '_';
    while (stem.startsWith('.')) stem.remove(0, 1);
    if (stem.isEmpty()) stem = "pipe";
    QString unique = stem;
    for (int n = 2; taken.contains(unique.toLower()); ++n) unique = QString("%1-%2").arg(stem).arg(n);
    taken.insert(unique.toLower());
    return unique;
}

// Each pipe's design as a project and its record as PDF (made by this program's --report, which
// loads the window module); false when some file could not be written.
bool WriteDesignFiles(const CommandRequest& request, const ProjectData& data, const std::vector<ProjectInputs>& inputs,
                      const std::vector<DesignRow>& rows)
{
    bool ok = true;
    QSet<QString> taken;
    const QDir folder(request.outDir);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString stem = FileStem(QString::fromStdString(rows[i].Name), taken);
        ProjectInputs designed = inputs[i];
        const DesignSolution& s = rows[i].Solution;
        if (s.Found) {
            designed.SetNumber(Input::ChordLength, s.Best.Point.ChordLength);
            designed.SetNumber(Input::MDistance, s.Best.Point.MDistance);
            designed.SetNumber(Input::ShiftFocus, s.Best.Point.ShiftFocus);
        }
        ProjectData pipeData = data;
        InputsToProject(designed, pipeData);
        const QString project = folder.filePath(stem + ProjectFormat::Extension);
        QString error;
        if (!WriteProjectFile(project, pipeData, error)) {
            Fail(error);
            ok = false;
            continue;
        }
        QStringList arguments = {"--report", project, "--format", "pdf", "-o", folder.filePath(stem + ".pdf")};
        if (!request.language.isEmpty()) arguments << "--lang" << request.language;
        QProcess record;
        record.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        record.start(QCoreApplication::applicationFilePath(), arguments);
        if (!record.waitForFinished(-1) || record.exitStatus() != QProcess::NormalExit || record.exitCode() != 0) {
            Fail(QString("the design record of %1 was not written").arg(QString::fromStdString(rows[i].Name)));
            ok = false;
        }
    }
    return ok;
}

int RunDesignSeries(const CommandRequest& request, int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    if (!request.outDir.isEmpty() && !QFileInfo(request.outDir).isDir())
        return Fail(QString("--out-dir %1 is not a folder").arg(request.outDir));
    ProjectData data;
    ProjectInputs project;
    MaterialLibrary library;
    if (!ReadBatchProject(request.project, data, project, error, &library)) return Fail(error);

    bool someLinesFailed = false;
    std::vector<SeriesPipe> pipes;
    if (!CollectPipes(request, pipes, someLinesFailed)) return ExitFailed;
    std::vector<ProjectInputs> inputs;
    std::vector<DesignRow> rows;
    for (const SeriesPipe& pipe : pipes) {
        ProjectInputs pipeInputs;
        if (!InputsForPipe(project, pipe, library, pipeInputs)) {
            Fail(QString("%1: no pipe material '%2' in the material library").arg(pipe.name, pipe.material));
            someLinesFailed = true;
            continue;
        }
        DesignRow row;
        row.Name = pipe.name.toStdString();
        row.OuterDiameter = pipeInputs.Number(Input::DPipe);
        row.Wall = pipeInputs.Number(Input::HPipe);
        rows.push_back(row);
        inputs.push_back(pipeInputs);
    }

    std::vector<Parameters> stores(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) DeriveStore(inputs[i], stores[i]);
    const std::vector<DesignSolution> solutions = SolveDesigns(stores);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Solution = solutions[i];

    const DesignFormat format =
        request.format.isEmpty() ? DesignFormat::Text : *DesignFormatFromName(request.format.toStdString());
    const int written = WriteOutput(request.output, QByteArray::fromStdString(WriteDesignSeries(rows, format)));
    if (written != ExitOk) return written;
    if (!request.outDir.isEmpty() && !WriteDesignFiles(request, data, inputs, rows)) return ExitFailed;
    return someLinesFailed ? ExitFailed : ExitOk;
}

}  // namespace

BatchForm DesignSeriesForm()
{
    BatchForm form;
    form.option = "design-series";
    form.synopsis = "(--pipes FILE.csv | --pipe-table SIZES) [--format text|csv|json] [-o FILE] [--out-dir DIR]";
    form.description = "Run --design for every pipe of a product line with PROJECT's other inputs: one row a pipe "
                       "(its design, angles, working range, or why there is none); with --out-dir also each "
                       "pipe's project and design record. A line of the list that cannot be read is reported by "
                       "its number and the rest goes on; exit status 1 when some line failed, else 0.";
    form.takes = {"output", "format", "pipes", "pipe-table", "out-dir"};
    form.check = [](const CommandRequest& request) {
        if (request.pipes.isEmpty() == request.pipeTable.isEmpty())
            return QString("--design-series needs either --pipes FILE.csv or --pipe-table SIZES");
        if (!request.format.isEmpty() && !DesignFormatFromName(request.format.toStdString()))
            return QString("unknown design format '%1': use text, csv or json").arg(request.format);
        return QString();
    };
    form.run = RunDesignSeries;
    return form;
}
