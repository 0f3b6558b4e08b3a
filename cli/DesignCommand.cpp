// --design PROJECT [--format text|csv|json] [-o FILE]: the chord, M and focus that keep the echo
// on the reflector over the widest range for the project's pipe (model/solver/DesignSolver.h),
// with no window and no display. No design found is a result, not a failure: the exit status is
// 0 either way, 1 when the project cannot be read or the output not written.
#include "BatchForms.h"
#include "BatchProject.h"
#include "ErrorLine.h"
#include "OutputFile.h"

#include "model/Params.h"
#include "model/solver/DesignSolver.h"
#include "report/DesignWriters.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

int RunDesign(const CommandRequest& request, int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!request.output.isEmpty() && !CanWrite(request.output, error)) return Fail(error);
    if (!LoadBatchProject(request.project, error)) return Fail(error);

    DesignRow row;
    row.Name = QFileInfo(request.project).completeBaseName().toStdString();
    row.OuterDiameter = 2.0 * Params.RPipe;
    row.Wall = double(Params.RPipe) - double(Params.RPipeIn);
    row.Solution = SolveDesign(Params);
    const DesignFormat format =
        request.format.isEmpty() ? DesignFormat::Text : *DesignFormatFromName(request.format.toStdString());
    return WriteOutput(request.output, QByteArray::fromStdString(WriteDesign(row, format)));
}

}  // namespace

BatchForm DesignForm()
{
    BatchForm form;
    form.option = "design";
    form.synopsis = "[--format text|csv|json] [-o FILE]";
    form.description = "Print the chord, M and focus that keep the echo on the reflector over the widest "
                       "temperature range (else the widest pipe-speed range) for PROJECT's pipe, with the rod's "
                       "angles and the working range; exit status 0 whether or not a design is found.";
    form.takes = {"output", "format"};
    form.check = [](const CommandRequest& request) {
        if (!request.format.isEmpty() && !DesignFormatFromName(request.format.toStdString()))
            return QString("unknown design format '%1': use text, csv or json").arg(request.format);
        return QString();
    };
    form.run = RunDesign;
    return form;
}
