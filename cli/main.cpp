// Program start: the command line, then either a form that needs Qt Core only or the window
// module, for the window and the forms that draw (cli/WindowModule.h).
#include "BatchForms.h"
#include "CommandLine.h"
#include "RunLanguage.h"
#include "WindowModule.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) would end the process at the first write past it, leaving
    // a temporary file and losing the window's work: ignored, the write fails with EFBIG, which
    // the writer reports and cleans up after.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program's names place its settings and the user's materials, for the batch forms too.
    QCoreApplication::setOrganizationName(QStringLiteral("chord-transducer"));
    QCoreApplication::setApplicationName(QStringLiteral("chord-transducer"));
    // Help, version, errors and the batch forms need no window system.
    const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv), BatchForms());
    // Each application object a run makes (a batch form's or the window's) speaks the run's language.
    ApplyLanguageToApplications(line.request.language);
    if (const std::optional<int> status = RunWithoutWindow(line, argc, argv)) return *status;
    return RunInWindowModule(WindowWork::Window, line.request, argc, argv);
}
