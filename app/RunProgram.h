#pragma once
// The program with its window: the application object, the main window, the project and scene
// editors, the project the command line named, then the message loop until the window closes.
#include "cli/BatchForm.h"

// request is the command line's, for the window (its project, if any); argc and argv go to the
// application object, which takes Qt's own options from them. Returns the exit status.
int RunProgram(const CommandRequest& request, int& argc, char** argv);
