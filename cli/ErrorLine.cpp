#include "ErrorLine.h"

#include <QtGlobal>

#include <cstdio>

namespace {

void ErrorLine(const QString& text)
{
    // A message that spans lines (a reader's reason) is still one line.
    std::fprintf(stderr, "%s: %s\n", kProgramName, text.simplified().toLocal8Bit().constData());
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
