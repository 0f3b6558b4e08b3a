// Program start: the command line, then either a form that needs no window or the window.
#include "CommandLine.h"
#include "app/RunProgram.h"
#include "project/ProgramLanguage.h"

#include <QCoreApplication>

namespace {

QString requestedLanguage;  // --lang

// Each application object a run makes (the window's or a batch form's) speaks the run's language.
void ApplyStartLanguage() { ApplyLanguage(StartLanguage(requestedLanguage)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ApplyStartLanguage)

int main(int argc, char** argv)
{
    // The program's names place its settings and the user's materials, for the batch forms too.
    QCoreApplication::setOrganizationName(QStringLiteral("chord-transducer"));
    QCoreApplication::setApplicationName(QStringLiteral("chord-transducer"));
    // Help, version, errors and the batch forms need no window system.
    const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
    requestedLanguage = line.request.language;
    if (const std::optional<int> status = RunWithoutWindow(line, argc, argv)) return *status;
    return RunProgram(line.request, argc, argv);
}
