#include "WriteFailure.h"

#include "FileNameBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

WriteFailureFacts GatherWriteFailureFacts(const QString& fileName, int errorCode, qint64 bytesNeeded)
{
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    WriteFailureFacts facts;
    facts.folder = QDir::toNativeSeparators(folder.absoluteFilePath());
    facts.file = QDir::toNativeSeparators(target.absoluteFilePath());
    facts.folderExists = folder.exists();
    facts.folderIsDirectory = folder.isDir();
    facts.targetIsDirectory = target.isDir();
    const QByteArray name = FileNameBytes(target.absoluteFilePath());
    struct stat st {};
    const bool exists = ::stat(name.constData(), &st) == 0;
    facts.targetIsOther = exists && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISCHR(st.st_mode) &&
        !S_ISBLK(st.st_mode) && !S_ISFIFO(st.st_mode);
    facts.targetReadOnly = exists && !S_ISDIR(st.st_mode) && ::access(name.constData(), W_OK) != 0 && errno != EROFS;
    facts.folderWritable =
        facts.folderIsDirectory && ::access(FileNameBytes(folder.absoluteFilePath()).constData(), W_OK) == 0;
    if (facts.folderIsDirectory) {
        const QStorageInfo storage(folder.absoluteFilePath());
        if (storage.isValid()) {
            facts.readOnlyDisk = storage.isReadOnly();
            facts.bytesAvailable = storage.bytesAvailable();
        }
    }
    if (errorCode == EROFS) facts.readOnlyDisk = true;
    facts.bytesNeeded = bytesNeeded;
    facts.errorCode = errorCode;
    return facts;
}

QString SizeText(qint64 bytes)
{
    // The decimal mark of the run's language, as every other number the program shows.
    const auto decimal = [](double value) {
        return QString::number(value, 'f', 1).replace(u'.', QLocale().decimalPoint());
    };
    if (bytes < 1024) return QCoreApplication::translate("WriteFailure", "%1 байт").arg(bytes);
    if (bytes < 1024 * 1024) return decimal(bytes / 1024.0) + QCoreApplication::translate("WriteFailure", " КБ");
    return decimal(bytes / 1048576.0) + QCoreApplication::translate("WriteFailure", " МБ");
}

QString WriteFailureReason(const WriteFailureFacts& f)
{
    if (!f.folderExists) return QCoreApplication::translate("WriteFailure", "папка «%1» не существует").arg(f.folder);
    if (!f.folderIsDirectory) return QCoreApplication::translate("WriteFailure", "«%1» — не папка").arg(f.folder);
    if (f.targetIsDirectory) return QCoreApplication::translate("WriteFailure", "под этим именем уже есть папка");
    if (f.targetIsOther)
        return QCoreApplication::translate("WriteFailure", "под этим именем не файл, не устройство и не канал");
    if (f.readOnlyDisk)
        return QCoreApplication::translate("WriteFailure", "диск с папкой «%1» доступен только для чтения")
            .arg(f.folder);
    if (f.targetReadOnly) return QCoreApplication::translate("WriteFailure", "файл «%1» защищён от записи").arg(f.file);
    if (!f.folderWritable && f.errorCode == EACCES)
        return QCoreApplication::translate("WriteFailure", "нет прав на запись в папку «%1»").arg(f.folder);
    const bool full = f.errorCode == ENOSPC || f.errorCode == EDQUOT ||
        (f.errorCode == 0 && f.bytesAvailable >= 0 && f.bytesAvailable < f.bytesNeeded);
    if (full) {
        return f.bytesAvailable >= 0
            ? QCoreApplication::translate("WriteFailure", "нет места на диске: нужно %1, свободно %2")
                  .arg(SizeText(f.bytesNeeded), SizeText(f.bytesAvailable))
            : QCoreApplication::translate("WriteFailure", "нет места на диске: нужно %1").arg(SizeText(f.bytesNeeded));
    }
    switch (f.errorCode) {
    case 0:
        return QCoreApplication::translate("WriteFailure", "ошибка записи");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("WriteFailure", "нет прав на запись");
    case EFBIG:
        return QCoreApplication::translate("WriteFailure",
                                           "файл больше предела размера файлов, заданного программе (ulimit -f)");
    case EIO:
        return QCoreApplication::translate("WriteFailure", "ошибка ввода-вывода: устройство не приняло данные");
    case EPIPE:
        return QCoreApplication::translate("WriteFailure", "получатель закрыл канал, не дочитав");
    case ELOOP:
        return QCoreApplication::translate("WriteFailure", "символьные ссылки по пути замкнуты в круг");
    case ENAMETOOLONG:
        return QCoreApplication::translate("WriteFailure", "слишком длинное имя файла");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("WriteFailure", "устройство недоступно");
    default:
        return QCoreApplication::translate("WriteFailure", "ошибка записи (код системы %1)").arg(f.errorCode);
    }
}
