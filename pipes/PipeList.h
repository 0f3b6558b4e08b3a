#pragma once
// A list of pipes for a product line, as a CSV file a user writes (RFC 4180: commas, fields in
// double quotes where they hold a comma or a quote, UTF-8): one pipe a line with its name,
// outer diameter (mm), wall (mm) and, optionally, the pipe's material as the material library
// names it. A first line whose second field is not a number is the header and is skipped;
// empty lines are skipped. Numbers take a decimal point (a comma only inside quotes: "168,3").
// A line that is not a pipe is reported by its number and the rest is read.
#include <QByteArray>
#include <QString>

#include <vector>

struct ListedPipe {
    int line = 0;  // from 1
    QString name;
    double outer = 0, wall = 0;  // mm
    QString material;  // empty: the project's
};

struct PipeListLine {
    int line = 0;
    QString reason;  // in English, as the command line's usage errors are
};

struct PipeList {
    std::vector<ListedPipe> pipes;
    std::vector<PipeListLine> errors;
};

PipeList ParsePipeList(const QByteArray& csv);
