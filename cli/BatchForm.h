#pragma once
// What a batch form of the command line is: its option, help, the shared options it takes,
// its own checks and its work, and the checked values it is given. The program hands the list
// of forms (cli/BatchForms.h) to the parser (cli/CommandLine.h): the parser knows forms only
// by this type, and the forms do not know the parser.
//
// Adding a batch form: write cli/<Name>Command.cpp with a function returning its BatchForm,
// declare it in cli/BatchForms.h and list it in BatchForms() (cli/BatchForms.cpp). An option
// the form shares with others (-o, --format, --size, --view) is named in its `takes`; a new
// shared option goes into SharedOptions() in cli/CommandLine.cpp and into CommandRequest.
// The program links Qt Core only: a form whose work needs Qt Gui keeps its form here and runs
// its work in the window module (a WindowWork, cli/WindowCall.h; the work in gui/).
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// Exit statuses: the work failed (project, output, rendering) or the command line is wrong.
enum ExitStatus : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// The checked values of a command line.
struct CommandRequest {
    QString project;  // the window's optional argument, or the batch form's value
    QString output;  // -o; empty when not given
    QString format;  // --format, in lower case; empty when not given
    QSize size;  // --size; invalid when not given
    QString view;  // --view; empty when not given
    QString pipeSpeed;  // --pipe-speed FROM:TO:COUNT, unchecked; empty when not given
    QString waveguideSpeed;  // --waveguide-speed, the same
    QString temperature;  // --temperature FROM:TO:COUNT in °C, unchecked; empty when not given
    QString samples;  // --samples N, unchecked; empty when not given
    QString seed;  // --seed S, unchecked; empty when not given
    QString pipes;  // --pipes FILE (a CSV of pipes); empty when not given
    QString pipeTable;  // --pipe-table STANDARD:FROM-TO[:SERIES], unchecked; empty when not given
    QString outDir;  // --out-dir DIR; empty when not given
    QString page;  // --page, in lower case, unchecked; empty when not given
    QString language;  // --lang, "ru" or "en"; empty when not given
};

struct BatchForm {
    QString option;  // long option taking the project: "report"
    QString synopsis;  // the rest of its usage line: "[--format text|csv|json] [-o FILE]"
    QString description;  // one line for --help
    QStringList takes;  // shared options it accepts, by long name ("output", "size", ...)
    QStringList needs;  // of those, the ones it cannot run without
    // Values only this form can judge (a format, a view name): the error line, or empty.
    std::function<QString(const CommandRequest&)> check;
    // Does the work, making its own application object from argc/argv; returns an ExitStatus.
    std::function<int(const CommandRequest&, int& argc, char** argv)> run;
};
