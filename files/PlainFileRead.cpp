#include "PlainFileRead.h"

#include "FileNameBytes.h"
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString OpenReason(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("PlainFileRead", "файл не найден");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("PlainFileRead", "нет прав на чтение файла");
    case ELOOP:
        return QCoreApplication::translate("PlainFileRead", "символьные ссылки по пути замкнуты в круг");
    case ENOTDIR:
        return QCoreApplication::translate("PlainFileRead", "путь к файлу проходит через то, что не папка");
    case EIO:
        return QCoreApplication::translate("PlainFileRead", "ошибка ввода-вывода при чтении");
    default:
        return QCoreApplication::translate("PlainFileRead", "файл не открывается для чтения (код системы %1)")
            .arg(error);
    }
}

// The reason a file of this status is not read, empty for a regular file within the limit.
QString StatusReason(const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) return QCoreApplication::translate("PlainFileRead", "это папка, а не файл");
    if (S_ISFIFO(st.st_mode))
        return QCoreApplication::translate("PlainFileRead",
                                           "это канал (FIFO), а не обычный файл: читаются только обычные файлы");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QCoreApplication::translate("PlainFileRead",
                                           "это устройство, а не обычный файл: читаются только обычные файлы");
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("PlainFileRead", "это не обычный файл: читаются только обычные файлы");
    return {};
}

QString TooLarge(qint64 size, const PlainFileKind& kind)
{
    const QString limit = SizeText(kind.maxBytes);
    return size > 0
        ? QCoreApplication::translate(
              "PlainFileRead", "файл занимает %1, а больше %2 не бывает ни у одного настоящего %3; файл не читается")
              .arg(SizeText(size), limit, QCoreApplication::translate("PlainFileRead", kind.genitive))
        : QCoreApplication::translate("PlainFileRead",
                                      "файл длиннее %1, а больше не бывает ни у одного настоящего %2; файл не читается")
              .arg(limit, QCoreApplication::translate("PlainFileRead", kind.genitive));
}

}  // namespace

bool ReadPlainFile(const QString& path, const PlainFileKind& kind, QByteArray& bytes, QString& reason)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once; refused below.
    const int descriptor = ::open(FileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        reason = OpenReason(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(descriptor, &st) != 0) {
        reason = OpenReason(errno);
        ::close(descriptor);
        return false;
    }
    reason = StatusReason(st);
    if (reason.isEmpty() && st.st_size > kind.maxBytes) reason = TooLarge(st.st_size, kind);
    if (!reason.isEmpty()) {
        ::close(descriptor);
        return false;
    }
    // A file may say it is shorter than it reads (those of /proc): never more than the limit.
    QByteArray read;
    read.reserve(qsizetype(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = OpenReason(errno);
            break;
        }
        if (got == 0) break;
        if (read.size() + got > kind.maxBytes) {
            reason = TooLarge(0, kind);
            break;
        }
        read.append(chunk, got);
    }
    ::close(descriptor);
    if (!reason.isEmpty()) return false;
    bytes = std::move(read);
    return true;
}

QString PlainFileProblem(const QString& path, const PlainFileKind& kind)
{
    struct stat st {};
    const QByteArray name = FileNameBytes(path);
    if (::stat(name.constData(), &st) != 0) return OpenReason(errno);
    if (QString reason = StatusReason(st); !reason.isEmpty()) return reason;
    if (st.st_size > kind.maxBytes) return TooLarge(st.st_size, kind);
    if (::access(name.constData(), R_OK) != 0) return OpenReason(errno);
    return {};
}
