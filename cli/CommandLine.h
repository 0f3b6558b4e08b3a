#pragma once
// The program's command line. Without a form option it starts the window (opening the
// project named, if any); each batch form (--report, --render, ...) names a project as its
// option's value and runs without the window. Every failure ends with one line on standard
// error and a non-zero status.
#include "BatchForm.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CommandLine {
    enum class Action { Window, Batch, Help, Version, Error };
    Action action = Action::Window;
    const BatchForm* form = nullptr;  // for Batch: one of the forms parsed with
    CommandRequest request;
    QString text;  // the help text, the version line or the error line
};

// Parses arguments (the first is the program) without an application object, knowing the
// batch forms (cli/BatchForms.h), which --help lists in their order and which must outlive the
// result. Qt's own window options (-platform, -style, ...) are accepted and left for the
// application.
CommandLine ParseCommandLine(const QStringList& arguments, const std::vector<BatchForm>& forms);

// The arguments of main() as ParseCommandLine takes them.
QStringList ArgumentsOf(int argc, char** argv);

// Carries out every action but Window: prints the help or the version, reports the error, or
// runs the batch form, and returns the exit status; nothing for Window.
std::optional<int> RunWithoutWindow(const CommandLine& line, int& argc, char** argv);
