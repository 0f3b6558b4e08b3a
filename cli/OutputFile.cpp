#include "OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString CannotWrite(const QString& fileName, const QString& reason)
{
    return QString("cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
}

bool CanWrite(const QString& fileName, QString& error)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    QString reason;
    if (file.isDir()) reason = "it is a folder";
    else if (!folder.isDir()) reason = "no such folder";
    else if (!folder.isWritable()) reason = "the folder is not writable";
    else if (file.exists() && !file.isWritable()) reason = "the file is read-only";
    if (reason.isEmpty()) return true;
    error = CannotWrite(fileName, reason);
    return false;
}

bool WriteWhole(const QString& fileName, const QByteArray& bytes, QString& error)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    error = CannotWrite(fileName, file.errorString());
    return false;
}
