#pragma once
// OpenGL needs a display: no Qt platform here gives a context without an X server (or a
// Wayland compositor). A batch form that draws runs itself again under a virtual X display
// when there is none.

// True when the window system can be reached: DISPLAY or WAYLAND_DISPLAY is set, or a
// platform other than X11 was chosen through QT_QPA_PLATFORM.
bool HasDisplay();

// Replaces this process with the same command under `xvfb-run` (a 1920x1080 screen), which
// returns the command's exit status. Returns only on failure, with the error line written;
// the result is then the exit status to end with.
int RerunUnderVirtualDisplay(char** argv);
