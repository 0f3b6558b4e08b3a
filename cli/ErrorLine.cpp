#include "ErrorLine.h"

#include "files/OutsideText.h"

#include <QtGlobal>

#include <cstdio>

namespace {

// The longest line written: a message quoting a file's text never floods the terminal.
constexpr int MaxLineLength = 2000;

void ErrorLine(const QString& text)
{
    // A message that spans lines (a reader's reason) is still one line, and what it quotes from
    // outside cannot reach the terminal as control characters.
    std::fprintf(stderr, "%s: %s\n", kProgramName,
                 ShownOutsideText(text.simplified(), MaxLineLength).toLocal8Bit().constData());
}

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) ErrorLine(message);
}

}  // namespace

int Fail(const QString& message, int status)
{
    ErrorLine(message);
    return status;
}

void Note(const QString& message) { ErrorLine("note: " + message); }

void KeepStandardErrorForOwnLines() { qInstallMessageHandler(QuietMessages); }
