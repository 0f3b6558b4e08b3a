#pragma once
// OpenGL needs a display: no Qt platform here gives a context without an X server (or a
// Wayland compositor). A batch form that draws starts a virtual X server for itself when there
// is none, in the same process: no second start of the program under xvfb-run.
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <sys/types.h>

// True when the window system can be reached: DISPLAY or WAYLAND_DISPLAY is set, or a
// platform other than X11 was chosen through QT_QPA_PLATFORM.
bool HasDisplay();

// An Xvfb server (one 1920x1080 screen) of this process. Declare it before the application
// object, so that the server outlives the connection to it.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    // Ends the server and waits until it has gone: the program returns after it, not while
    // it is still exiting.
    ~VirtualDisplay();

    // Starts the server on a free display and points DISPLAY at it; false with the line to
    // show (how to run the program under a display instead) when it cannot.
    bool Start(QString& error);
    // The server's process while it runs, else -1.
    pid_t Server() const { return server_; }

private:
    pid_t server_ = -1;
    std::unique_ptr<QTemporaryDir> authority_;  // the server's access cookie, readable by this user only
};

// The folder the cookie's folder is made in: the user's runtime folder, which the system empties
// at logout, else the temporary folder.
QString DisplayCookieParent();

// Removes the cookie folders in `parent` that processes no longer running left behind (ended
// by a signal or a lost display, which skip the destructor); the number removed.
int RemoveStaleDisplayCookies(const QString& parent);
