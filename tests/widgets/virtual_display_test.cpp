// The virtual X server a batch drawing starts for itself when there is no display: it serves
// a display, to this process only, while it lives, and once destroyed it has gone, not still exiting.
#include "gui/VirtualDisplay.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

TEST(VirtualDisplay, ServesADisplayWhileItLivesAndHasGoneWhenDestroyed)
{
    const QByteArray display = qgetenv("DISPLAY"), platform = qgetenv("QT_QPA_PLATFORM"),
                     authority = qgetenv("XAUTHORITY");
    pid_t server = -1;
    {
        VirtualDisplay virtualDisplay;
        QString error;
        ASSERT_TRUE(virtualDisplay.Start(error)) << error.toStdString();
        server = virtualDisplay.Server();
        ASSERT_GT(server, 0);
        EXPECT_NE(qgetenv("DISPLAY"), display);
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);  // the DISPLAY it set
        EXPECT_EQ(xcb_connection_has_error(connection), 0);
        ASSERT_NE(xcb_get_setup(connection), nullptr);
        EXPECT_EQ(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->width_in_pixels, 1920);
        xcb_disconnect(connection);
        // Another program on the machine, without this process's cookie, is turned away.
        const QByteArray authority = qgetenv("XAUTHORITY");
        qputenv("XAUTHORITY", "/dev/null");
        xcb_connection_t* stranger = xcb_connect(nullptr, nullptr);
        EXPECT_NE(xcb_connection_has_error(stranger), 0);
        xcb_disconnect(stranger);
        qputenv("XAUTHORITY", authority);
    }
    // Waited for: no such process any more, not even one left to be reaped.
    EXPECT_EQ(kill(server, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    for (const auto& [name, value] :
         {std::pair{"DISPLAY", display}, std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"XAUTHORITY", authority}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

// A cookie folder a program left when it ended abnormally (a signal, a lost display) is removed
// at the next start; one of a program still running is left alone. The new one is in the user's
// runtime folder, which the system empties at logout.
TEST(VirtualDisplay, StaleCookieFoldersAreRemovedAtTheNextStart)
{
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR"), display = qgetenv("DISPLAY"),
                     platform = qgetenv("QT_QPA_PLATFORM"), authority = qgetenv("XAUTHORITY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(DisplayCookieParent(), runtime.path());
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    QDir folder(runtime.path());
    const QString stale = QStringLiteral("chord-transducer-display-%1-aBcDeF").arg(ended);
    const QString living = QStringLiteral("chord-transducer-display-%1-gHiJkL").arg(::getppid());
    ASSERT_TRUE(folder.mkpath(stale + "/inner") && folder.mkdir(living));
    {
        VirtualDisplay virtualDisplay;
        QString error;
        ASSERT_TRUE(virtualDisplay.Start(error)) << error.toStdString();
        EXPECT_FALSE(folder.exists(stale));
        EXPECT_TRUE(folder.exists(living));
        EXPECT_TRUE(qgetenv("XAUTHORITY").startsWith(QFile::encodeName(runtime.path())));
    }
    EXPECT_EQ(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{living});
    for (const auto& [name, value] : {std::pair{"XDG_RUNTIME_DIR", saved}, std::pair{"DISPLAY", display},
                                      std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"XAUTHORITY", authority}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

}  // namespace
