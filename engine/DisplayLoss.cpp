#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection = nullptr;
std::string lostLine;  // made before anything can fail: a signal handler only writes it

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

[[noreturn]] void EndWithLine()
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, lostLine.data(), lostLine.size());
    ::_exit(1);
}

int OnIoError(Display*) { EndWithLine(); }

// A crash while the connection is lost is the display's doing; any other stays a crash.
void OnCrash(int signal)
{
    if (connection && xcb_connection_has_error(connection)) EndWithLine();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

QString DisplayLossReason()
{
    if (!connection || !xcb_connection_has_error(connection)) return {};
    return QCoreApplication::translate("DisplayLoss", "связь с дисплеем «%1» потеряна")
        .arg(qEnvironmentVariable("DISPLAY"));
}

void GuardDisplayLoss()
{
    connection = Connection();
    if (!connection) return;
    lostLine = QCoreApplication::translate("DisplayLoss", "Программа завершена: связь с дисплеем «%1» потеряна")
                   .arg(qEnvironmentVariable("DISPLAY"))
                   .toStdString() +
        "\n";
    XSetIOErrorHandler(OnIoError);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) sigaction(signal, &action, nullptr);
}
