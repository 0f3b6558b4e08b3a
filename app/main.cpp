// Program start: the command line, then the application object, the main window, the two
// editors and the message loop.
#include "DisplayLoss.h"
#include "FormMain.h"
#include "cli/CommandLine.h"
#include "QtTranslations.h"
#include "StartMessages.h"
#include "platform/gl/GLSurfaceFormat.h"

#include <QApplication>
#include <QIcon>
#include <QSurfaceFormat>

int main(int argc, char** argv)
{
    // Help, version, errors and the batch forms need no window system.
    const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
    if (const std::optional<int> status = RunWithoutWindow(line, argc, argv)) return *status;

    // One context format for the device, the panel and Qt's global share context, which
    // holds the textures they share.
    QSurfaceFormat::setDefaultFormat(ChordSurfaceFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    HoldStartMessages();  // no usable display: one line on standard error, exit code 1
    QApplication app(argc, argv);
    GuardDisplayLoss();
    QCoreApplication::setOrganizationName(QStringLiteral("chord-transducer"));
    QCoreApplication::setApplicationName(QStringLiteral("chord-transducer"));
    // The installed desktop entry and icon name the window to the desktop.
    QGuiApplication::setDesktopFileName("chord-transducer");
    QApplication::setWindowIcon(QIcon::fromTheme("chord-transducer"));
    LoadQtTranslations(app);
    return RunProgram(app);
}
