#include "DisplayLoss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection = nullptr;
std::string lostLine;  // made before anything can fail: a signal handler only writes it
// While the application object is being made there is no connection to ask: the X server's
// local sockets (abstract, then in the file system) are tried instead, in the signal handler.
sockaddr_un serverSockets[2];
bool starting = false;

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

// Whether the X server still takes connections on one of its local sockets; async-signal-safe.
bool ServerAnswers()
{
    if (serverSockets[1].sun_family != AF_UNIX) return true;  // no local display: cannot tell
    for (const sockaddr_un& address : serverSockets) {
        if (address.sun_path[0] == '\0' && address.sun_path[1] == '\0') continue;
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe < 0) return true;  // cannot tell: not the display's doing
        const socklen_t length = address.sun_path[0] == '\0'
            ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(address.sun_path + 1))
            : socklen_t(sizeof address);
        const bool answers = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        ::close(probe);
        if (answers) return true;
    }
    return false;
}

// A crash while the connection is lost is the display's doing; any other stays a crash.
void OnCrash(int signal)
{
    // The connection may not have noticed yet what the crash came from: the server is asked too.
    if (connection && (xcb_connection_has_error(connection) || !ServerAnswers())) EndWithLine();
    if (!connection && starting && !ServerAnswers()) EndWithLine();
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

namespace {

void InstallHandlers()
{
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

}  // namespace

void GuardDisplayLossFromStart()
{
    // A local display ":N" or ":N.S"; another (a remote one) has no socket here to try.
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.startsWith(':')) return;
    const QByteArray number = display.mid(1).split('.').value(0);
    bool numeric = false;
    number.toInt(&numeric);
    if (!numeric) return;
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    for (sockaddr_un& address : serverSockets) {
        address = {};
        address.sun_family = AF_UNIX;
    }
    std::memcpy(serverSockets[0].sun_path + 1, path.constData(), std::size_t(path.size()));  // abstract
    std::memcpy(serverSockets[1].sun_path, path.constData(), std::size_t(path.size()));
    starting = true;
    InstallHandlers();
}

void GuardDisplayLoss()
{
    connection = Connection();
    starting = false;
    if (!connection) return;
    InstallHandlers();
}
