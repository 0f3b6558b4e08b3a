#pragma once
// An X display that goes away while the program runs (the server killed, the connection cut)
// ends the program with one line on standard error and exit code 1, instead of Xlib's exit
// through every destructor or a crash inside the OpenGL library that still talks to it.
#include <QString>

// Call before the application object is made: a display that goes away while the object is
// being made (Mesa and Xlib crash then) ends the program with the line too. Tells by the X
// server's local sockets, since there is no connection to ask yet.
void GuardDisplayLossFromStart();

// Call once the application object exists. On the X11 platform: a lost connection ends the
// program with the line, from Xlib's I/O error and from a crash while the connection is lost.
void GuardDisplayLoss();

// Why the display cannot be used any more; empty while the connection is sound (and off X11).
QString DisplayLossReason();
