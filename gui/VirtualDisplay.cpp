#include "VirtualDisplay.h"

#include "files/SafeWrite.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kScreen = "1920x1080x24";

bool IsSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

QString Hint()
{
    return QStringLiteral("run it under a virtual display: xvfb-run -a -s '-screen 0 %1' chord-transducer ...")
        .arg(kScreen);
}

// One MIT-MAGIC-COOKIE-1 entry in the X authority file's format: it matches any host and
// display (FamilyWild, empty number), so it can be written before the server picks its number.
QByteArray AuthorityEntry(const QByteArray& cookie)
{
    QByteArray entry;
    const auto field = [&entry](const QByteArray& bytes) {
        entry += char(bytes.size() >> 8);
        entry += char(bytes.size() & 0xff);
        entry += bytes;
    };
    entry += char(0xff), entry += char(0xff);  // FamilyWild
    field({});  // address
    field({});  // display number
    field("MIT-MAGIC-COOKIE-1");
    field(cookie);
    return entry;
}

// A cookie folder's name: the program's process in it, so a later start can tell a stale one.
constexpr QLatin1String kCookiePrefix("chord-transducer-display-");

}  // namespace

QString DisplayCookieParent()
{
    // Not QStandardPaths::RuntimeLocation: without XDG_RUNTIME_DIR it warns on standard error.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable() ? runtime
                                                                                               : QDir::tempPath();
}

int RemoveStaleDisplayCookies(const QString& parent)
{
    int removed = 0;
    const QFileInfoList folders =
        QDir(parent).entryInfoList({QString(kCookiePrefix) + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        // chord-transducer-display-PID-XXXXXX, this user's, and PID no longer running.
        const QString rest = folder.fileName().mid(kCookiePrefix.size());
        bool number = false;
        const pid_t pid = rest.section(u'-', 0, 0).toInt(&number);
        if (!number || pid <= 0 || folder.ownerId() != ::geteuid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (QDir(folder.absoluteFilePath()).removeRecursively()) ++removed;
    }
    return removed;
}

bool HasDisplay()
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    return !platform.isEmpty() && !platform.startsWith("xcb");
}

bool VirtualDisplay::Start(QString& error)
{
    const QByteArray xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toLocal8Bit();
    if (xvfb.isEmpty()) {
        error = "no display to draw on and no Xvfb (package xvfb): " + Hint();
        return false;
    }
    // Only this process may connect: the server accepts the clients that show a random cookie,
    // kept in a file only its user can read. An abnormal end leaves its folder: the next start
    // removes it.
    const QString parent = DisplayCookieParent();
    RemoveStaleDisplayCookies(parent);
    authority_ = std::make_unique<QTemporaryDir>(
        QDir(parent).filePath(QString(kCookiePrefix) + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!authority_->isValid()) {
        error = "the virtual display did not start: no private temporary folder; " + Hint();
        return false;
    }
    QByteArray cookie(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(cookie.data()), cookie.size() / 4);
    const QString authorityFile = QDir(authority_->path()).filePath(QStringLiteral("Xauthority"));
    if (QString reason; !WriteFileWhole(authorityFile, AuthorityEntry(cookie), reason)) {
        error = QStringLiteral("the virtual display did not start: %1; %2").arg(reason, Hint());
        return false;
    }
    const QByteArray authority = authorityFile.toLocal8Bit();
    // The server picks a free display and writes its number to this pipe once it accepts
    // connections (-displayfd): no guessing of numbers, no waiting for a socket.
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = QStringLiteral("the virtual display did not start: %1; %2").arg(qt_error_string(errno), Hint());
        return false;
    }
    const QByteArray fd = QByteArray::number(ready[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with the program, also when it ends by exit() from inside Qt.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        fcntl(ready[1], F_SETFD, 0);
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO), dup2(quiet, STDOUT_FILENO), dup2(quiet, STDERR_FILENO);
        execl(xvfb.constData(), xvfb.constData(), "-displayfd", fd.constData(), "-screen", "0", kScreen, "-nolisten",
              "tcp", "-auth", authority.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    QByteArray number;
    char c = 0;
    while (pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (pid < 0 || number.isEmpty()) {
        if (pid > 0) waitpid(pid, nullptr, 0);
        error = "the virtual display did not start; " + Hint();
        return false;
    }
    server_ = pid;
    qputenv("DISPLAY", ":" + number);
    qputenv("XAUTHORITY", authority);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

VirtualDisplay::~VirtualDisplay()
{
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {}
}
