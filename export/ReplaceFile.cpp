#include "ReplaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString ReasonForErrno(int code)
{
    switch (code) {
    case EACCES:
    case EPERM: return QStringLiteral("нет прав на запись");
    case ENOSPC: return QStringLiteral("нет места на диске");
    case EROFS: return QStringLiteral("диск только для чтения");
    case EISDIR: return QStringLiteral("под этим именем уже есть папка");
    case ENOENT: return QStringLiteral("нет такой папки");
    default: return QString::fromLocal8Bit(std::strerror(code));
    }
}

}  // namespace

bool WriteThroughTemporary(const QString& fileName, const std::function<bool(const QString& path, QString& error)>& write,
                           QString& error)
{
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    if (!folder.exists()) {
        error = QStringLiteral("нет папки %1").arg(QDir::toNativeSeparators(folder.path()));
        return false;
    }
    if (target.isDir()) {
        error = ReasonForErrno(EISDIR);
        return false;
    }

    QTemporaryFile temporary(folder.filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open()) {
        error = QFileInfo(folder.path()).isWritable() ? temporary.errorString() : ReasonForErrno(EACCES);
        return false;
    }
    const QString path = temporary.fileName();
    temporary.close();
    // A new export is readable by others like any file the user saves; a replaced one keeps its rights.
    temporary.setPermissions(target.exists() ? target.permissions()
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);

    if (!write(path, error)) return false;
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        error = ReasonForErrno(errno);
        return false;
    }
    temporary.setAutoRemove(false);  // it is the target now
    return true;
}
