#pragma once
// The lines a run writes on standard error, each prefixed with the program's name.
#include "BatchForm.h"

#include <QString>

// The program's name, as its lines and its help name it.
inline constexpr const char* kProgramName = "chord-transducer";

// One line on standard error; returns status.
int Fail(const QString& message, int status = ExitFailed);
// A line on standard error about something the run had to change, which does not fail it.
void Note(const QString& message);
// From here on standard error carries the run's own lines only: Qt's warnings about the
// environment (a missing runtime folder, font hints) would read as failures to a script.
void KeepStandardErrorForOwnLines();
