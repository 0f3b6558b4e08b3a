#pragma once
// The program's side of the window module (cli/WindowCall.h): found as every module of the
// program is (platform/qt/ProgramModule.h), loaded only by the runs that need it.
#include "WindowCall.h"

// Loads the module and has it do work; returns its exit status. A module that is missing,
// does not load or was built for another version of the program fails the run with one line
// naming it, exit status 1.
int RunInWindowModule(WindowWork work, const CommandRequest& request, int& argc, char** argv);
