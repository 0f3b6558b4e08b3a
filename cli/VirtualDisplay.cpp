#include "VirtualDisplay.h"

#include "CommandLine.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <vector>

namespace {

// Set for the run under the virtual display, so it never starts another one.
const char* const kUnderVirtualDisplay = "CHORD_TRANSDUCER_VIRTUAL_DISPLAY";
const char* const kScreen = "-screen 0 1920x1080x24";

bool IsSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

}  // namespace

bool HasDisplay()
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    return !platform.isEmpty() && !platform.startsWith("xcb");
}

int RerunUnderVirtualDisplay(char** argv)
{
    const QString hint = QString("run it under a virtual display: xvfb-run -a -s '%1' chord-transducer ...").arg(kScreen);
    if (IsSet(kUnderVirtualDisplay)) return Fail("the virtual display did not start; " + hint);
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    if (xvfbRun.isEmpty()) return Fail("no display to draw on and no xvfb-run (packages xvfb, xauth): " + hint);
    QByteArrayList arguments{xvfbRun.toLocal8Bit(), "-a", "-s", kScreen,
                             QFileInfo("/proc/self/exe").canonicalFilePath().toLocal8Bit()};
    for (char** arg = argv + 1; *arg != nullptr; ++arg) arguments << *arg;
    std::vector<char*> command;
    for (QByteArray& argument : arguments) command.push_back(argument.data());
    command.push_back(nullptr);
    qputenv(kUnderVirtualDisplay, "1");
    qputenv("QT_QPA_PLATFORM", "xcb");
    execv(command[0], command.data());
    return Fail(QString("could not start %1: %2").arg(xvfbRun, qt_error_string(errno)));
}
