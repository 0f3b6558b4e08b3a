#pragma once
// Text that comes from outside the program (a name in a project or a material file, a file's
// name) and is shown inside its messages: control characters escaped, so that a newline cannot
// forge a line and an escape sequence cannot reach the terminal, and cut to a length, so that a
// name of megabytes makes a message of one line.
#include <QString>

// Names and texts longer than this are cut when a file is read.
constexpr int MaxOutsideTextLength = 1000;

// Control characters (C0, DEL, C1) as \n, \r, \t or \xNN / \u00NN; a text longer than `length`
// characters cut there with "…".
QString ShownOutsideText(const QString& text, int length = 80);

// The text cut to MaxOutsideTextLength characters; true when it was cut.
bool CutOutsideText(QString& text);
