#include "SafeWrite.h"

#include "FileNameBytes.h"
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the kernel would follow the link at linkPath (its status `link`): in a sticky
// world-writable folder (/tmp) only a link of the user's own or of the folder's owner, so that
// a link another user planted there cannot send the write into a file of the user's choosing.
bool KernelWouldFollow(const std::string& linkPath, const struct stat& link)
{
    const std::string folder = linkPath.substr(0, linkPath.rfind('/') + 1);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return true;
    const bool shared = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == st.st_uid;
}

// The file a chain of symbolic links leads to (the name itself when it is no link); it need not
// exist. False with ELOOP when the chain does not end, and with EACCES and refusedLink when a
// link is one the kernel would not follow.
bool FollowLinks(const QString& fileName, std::string& path, int& error, std::string& refusedLink)
{
    path = FileNameBytes(QFileInfo(fileName).absoluteFilePath()).toStdString();
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (!KernelWouldFollow(path, st)) {
            refusedLink = path;
            error = EACCES;
            return false;
        }
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return true;
        target.resize(std::size_t(length));
        if (target.empty() || target[0] != '/') target = path.substr(0, path.rfind('/') + 1) + target;
        path = target;
    }
    error = ELOOP;
    return false;
}

QString LinkRefused(const std::string& link)
{
    return QCoreApplication::translate("SafeWrite",
                                       "символьная ссылка «%1» лежит в общей папке (с битом sticky) и принадлежит "
                                       "другому пользователю: по такой ссылке программа не пишет")
        .arg(QDir::toNativeSeparators(FileNameFromBytes(link.c_str())));
}

// Writes every byte, retrying interrupted and partial writes; errno of the failure, else 0.
int WriteAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// Data on a device, a pipe or a terminal cannot always be synced; that is no failure.
bool SyncFails(int descriptor)
{
    if (::fsync(descriptor) == 0) return false;
    return errno != EINVAL && errno != EROFS && errno != ENOTSUP && errno != EBADF;
}

int WriteStraightInto(const std::string& path, const QByteArray& bytes)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return errno;
    int error = WriteAll(descriptor, bytes);
    if (error == 0 && SyncFails(descriptor)) error = errno;
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR) error = errno;
    return error;
}

int ReplaceThroughTemporary(const std::string& path, const struct stat* earlier, const QByteArray& bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash + 1);
    const std::string name = path.substr(slash + 1);
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(QRandomGenerator::global()->generate()) + ".tmp";
        // 0666 less the umask, as any new file the user saves; a replaced file keeps its mode below.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) return errno;
    }
    if (descriptor < 0) return EEXIST;

    int error = 0;
    if (earlier) {
        if (::fchown(descriptor, earlier->st_uid, earlier->st_gid) != 0) {}  // only an owner's own files keep theirs
        // Never the setuid and setgid bits: new contents are not the program they were given to.
        ::fchmod(descriptor, earlier->st_mode & 01777);
    }
    // The final buffered write is where a full disk shows: every write, the sync and the close are checked.
    error = WriteAll(descriptor, bytes);
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts once the folder is synced.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return 0;
}

QString Reason(const std::string& path, int error, qint64 bytes, bool device)
{
    WriteFailureFacts facts = GatherWriteFailureFacts(FileNameFromBytes(path.c_str()), error, bytes);
    if (device) {
        // The folder of a device node says nothing about the device.
        facts.bytesAvailable = -1;
        facts.folderWritable = true;
        facts.readOnlyDisk = error == EROFS;
    }
    return WriteFailureReason(facts);
}

QString FifoRefused()
{
    return QCoreApplication::translate("SafeWrite",
                                       "это канал (FIFO): программа не ждёт, пока его кто-нибудь прочтёт; выберите "
                                       "обычный файл");
}

}  // namespace

bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString& reason, FifoTarget fifo)
{
    std::string path, refusedLink;
    int error = 0;
    if (!FollowLinks(fileName, path, error, refusedLink)) {
        reason = refusedLink.empty() ? Reason(path, error, bytes.size(), false) : LinkRefused(refusedLink);
        return false;
    }
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        reason = Reason(path, EISDIR, bytes.size(), false);
        return false;
    }
    if (exists && S_ISFIFO(st.st_mode) && fifo == FifoTarget::Refuse) {
        reason = FifoRefused();
        return false;
    }
    const bool device = exists && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode));
    if (exists && !device && !S_ISREG(st.st_mode)) {
        reason = Reason(path, EINVAL, bytes.size(), false);
        return false;
    }
    error = device ? WriteStraightInto(path, bytes) : ReplaceThroughTemporary(path, exists ? &st : nullptr, bytes);
    if (error == 0) return true;
    reason = Reason(path, error, bytes.size(), device);
    return false;
}

bool WriteToDescriptor(int descriptor, const QByteArray& bytes, QString& reason)
{
    int error = WriteAll(descriptor, bytes);
    if (error == 0 && SyncFails(descriptor)) error = errno;
    if (error == 0) return true;
    WriteFailureFacts facts;
    facts.errorCode = error;
    facts.bytesNeeded = bytes.size();
    reason = WriteFailureReason(facts);
    return false;
}

bool CanWriteFile(const QString& fileName, QString& reason, FifoTarget fifo)
{
    std::string path, refusedLink;
    int error = 0;
    if (!FollowLinks(fileName, path, error, refusedLink)) {
        reason = refusedLink.empty() ? Reason(path, error, 0, false) : LinkRefused(refusedLink);
        return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode) && fifo == FifoTarget::Refuse) {
        reason = FifoRefused();
        return false;
    }
    if (::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode))) {
        if (::access(path.c_str(), W_OK) == 0) return true;
        reason = Reason(path, errno, 0, true);
        return false;
    }
    const WriteFailureFacts facts = GatherWriteFailureFacts(FileNameFromBytes(path.c_str()), EACCES, 0);
    if (facts.folderExists && facts.folderIsDirectory && !facts.targetIsDirectory && !facts.targetIsOther &&
        !facts.readOnlyDisk && !facts.targetReadOnly && facts.folderWritable)
        return true;
    reason = WriteFailureReason(facts);
    return false;
}

QString CannotWriteFile(const QString& fileName, const QString& reason)
{
    return QCoreApplication::translate("SafeWrite", "Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}
