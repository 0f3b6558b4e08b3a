#include "OutputFile.h"

#include "ErrorLine.h"

#include "files/SafeWrite.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

bool IsStandardOutput(const QString& fileName) { return fileName == QLatin1String("-"); }

bool CanWrite(const QString& fileName, QString& error)
{
    QString reason;
    // The command line waits for a FIFO's reader, as a shell redirection does (--help says so).
    if (IsStandardOutput(fileName) || CanWriteFile(fileName, reason, FifoTarget::WaitForReader)) return true;
    error = CannotWriteFile(fileName, reason);
    return false;
}

bool WriteWhole(const QString& fileName, const QByteArray& bytes, QString& error)
{
    QString reason;
    if (IsStandardOutput(fileName)) {
        std::fflush(stdout);  // whatever went through stdio before comes first
        if (WriteToDescriptor(STDOUT_FILENO, bytes, reason)) return true;
        error = QCoreApplication::translate("OutputFile", "Не удалось записать в стандартный вывод: %1").arg(reason);
        return false;
    }
    if (WriteFileWhole(fileName, bytes, reason, FifoTarget::WaitForReader)) return true;
    error = CannotWriteFile(fileName, reason);
    return false;
}

int WriteOutput(const QString& output, const QByteArray& bytes)
{
    QString error;
    return WriteWhole(output.isEmpty() ? QStringLiteral("-") : output, bytes, error) ? ExitOk : Fail(error);
}
