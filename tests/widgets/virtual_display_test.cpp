// The virtual X server a batch drawing starts for itself when there is no display: it serves
// a display, to this process only, while it lives, and once destroyed it has gone, not still exiting.
#include "gui/VirtualDisplay.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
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

}  // namespace
