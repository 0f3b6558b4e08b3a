#include "WriteFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

WriteFailureFacts GatherWriteFailureFacts(const QString& fileName, const QFileDevice& file, qint64 bytesNeeded)
{
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    WriteFailureFacts facts;
    facts.folder = QDir::toNativeSeparators(folder.absoluteFilePath());
    facts.folderExists = folder.exists();
    facts.folderIsDirectory = folder.isDir();
    facts.targetIsDirectory = target.isDir();
    facts.mayWrite = folder.isWritable() && (!target.exists() || target.isWritable());
    if (facts.folderIsDirectory) {
        const QStorageInfo storage(folder.absoluteFilePath());
        if (storage.isValid()) {
            facts.readOnlyDisk = storage.isReadOnly();
            facts.bytesAvailable = storage.bytesAvailable();
        }
    }
    facts.bytesNeeded = bytesNeeded;
    facts.systemText = file.errorString();
    return facts;
}

QString WriteFailureReason(const WriteFailureFacts& f)
{
    if (!f.folderExists) return QStringLiteral("папка «%1» не существует").arg(f.folder);
    if (!f.folderIsDirectory) return QStringLiteral("«%1» — не папка").arg(f.folder);
    if (f.targetIsDirectory) return QStringLiteral("под этим именем уже есть папка");
    if (f.readOnlyDisk) return QStringLiteral("диск с папкой «%1» доступен только для чтения").arg(f.folder);
    if (!f.mayWrite) return QStringLiteral("нет прав на запись в папку «%1»").arg(f.folder);
    if (f.bytesAvailable >= 0 && f.bytesAvailable < f.bytesNeeded) {
        const auto megabytes = [](qint64 bytes) { return QLocale().toString(bytes / 1048576.0, 'f', 1) + " МБ"; };
        return QStringLiteral("на диске недостаточно места: нужно %1, свободно %2")
            .arg(megabytes(f.bytesNeeded), megabytes(f.bytesAvailable));
    }
    if (!f.systemText.isEmpty()) return f.systemText;
    return QStringLiteral("ошибка записи");
}
