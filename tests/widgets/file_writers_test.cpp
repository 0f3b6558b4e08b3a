// The one writer under every file the program writes: a write that fails (a full disk, a file
// size limit) keeps the earlier file whole, says why and leaves no temporary file; what the name
// holds (a link, a device, a FIFO, a folder) decides how it is written.
//
// A full disk is made without mounting anything: the file-size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored) makes the writer's final write fail as a full disk does (EFBIG instead of
// ENOSPC), and /dev/full, reached through a symbolic link, fails with ENOSPC itself.
#include "app/DetailsWindow.h"
#include "app/SensitivityWindow.h"
#include "engine/PictureFile.h"
#include "export/gltf/GltfExport.h"
#include "files/SafeWrite.h"
#include "files/WriteFailure.h"
#include "materials/MaterialLibrary.h"
#include "project/ProjectFile.h"
#include "tests/support/FakeMessages.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a window told the user last, as a writer's message.
QString LastError(const FakeMessages& messages) { return messages.errors.empty() ? QString() : messages.errors.back(); }

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// While it lives, no file this process writes may grow past `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

SoundMaterial Material(const char* name, double longitudinal, double shear, bool pipe)
{
    SoundMaterial m;
    m.name = QString::fromUtf8(name);
    m.longitudinal = longitudinal;
    m.shear = shear;
    m.pipe = pipe;
    m.waveguide = !pipe;
    m.source = QStringLiteral("справочник");
    return m;
}

const std::vector<SoundMaterial> kMaterials{Material("Сталь", 5920, 3230, true),
                                            Material("Оргстекло", 2730, 1100, false)};

// Every writer of the window, each writing its own kind of file to a name; false with the
// message the user would see.
struct Writer {
    const char* name;
    std::function<bool(const QString& fileName, QString& message)> write;
};

std::vector<Writer> Writers()
{
    return {
        {"project", [](const QString& f, QString& m) { return WriteProjectFile(f, ProjectData{}, m); }},
        {"materials",
         [](const QString& f, QString& m) {
             MaterialLibrary library;
             library.Load(QStringLiteral("/nonexistent/materials.json"), f);
             m = library.SaveUser(kMaterials);
             return m.isEmpty();
         }},
        {"picture",
         [](const QString& f, QString& m) {
             QImage picture(8, 8, QImage::Format_RGB32);
             picture.fill(0xff336699u);
             return WritePicture(picture, f, static_cast<int32_t>(PictureFormat::Png), m);
         }},
        {"report",
         [](const QString& f, QString& m) {
             DetailsWindow details;
             const auto messages = std::make_shared<FakeMessages>();
             details.Messages = messages;
             const bool written = details.SaveReport(f, ReportFormat::Json);
             m = LastError(*messages);
             return written;
         }},
        {"glTF", [](const QString& f, QString& m) { return ExportScene(RecordedScene{}, nullptr, f, m); }},
        {"sensitivity table",
         [](const QString& f, QString& m) {
             SensitivityWindow sensitivity;
             const auto messages = std::make_shared<FakeMessages>();
             sensitivity.Messages = messages;
             const bool written = sensitivity.SaveTable(f);
             m = LastError(*messages);
             return written;
         }},
        {"sensitivity plot",
         [](const QString& f, QString& m) {
             SensitivityWindow sensitivity;
             const auto messages = std::make_shared<FakeMessages>();
             sensitivity.Messages = messages;
             const bool written = sensitivity.SavePlot(f);
             m = LastError(*messages);
             return written;
         }},
    };
}

}  // namespace

// Each writer onto a "full disk": the earlier file is whole, the failure is told, nothing is left.
TEST(FileWriters, AFailedWriteKeepsTheEarlierFileAndLeavesNothing)
{
    // A material list, so that the materials writer reads it before it writes.
    const QByteArray earlier = MaterialFileJson({kMaterials[0]});
    for (const Writer& writer : Writers()) {
        QTemporaryDir dir;
        const QString target = dir.filePath("file");
        Put(target, earlier);
        QString message;
        bool written = true;
        {
            FileSizeLimit limit(16);
            written = writer.write(target, message);
        }
        EXPECT_FALSE(written) << writer.name;
        EXPECT_TRUE(message.contains("файл больше предела размера файлов"))
            << writer.name << ": " << message.toStdString();
        EXPECT_EQ(Contents(target), earlier) << writer.name;
        EXPECT_EQ(Entries(dir.path()), QStringList{"file"}) << writer.name << ": no temporary file left";
    }
}

// Onto a FIFO nobody reads, as "Сохранить проект как..." may be pointed: every writer of the
// window refuses it at once with the reason, and the window does not wait for a reader.
TEST(FileWriters, EveryWindowWriterRefusesAFifo)
{
    for (const Writer& writer : Writers()) {
        QTemporaryDir dir;
        const QString target = dir.filePath("fifo");
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        QString message;
        EXPECT_FALSE(writer.write(target, message)) << writer.name;
        EXPECT_TRUE(message.contains("это канал (FIFO)")) << writer.name << ": " << message.toStdString();
        EXPECT_EQ(Entries(dir.path()), QStringList{"fifo"}) << writer.name;
    }
}

// Onto a device that is full, through a link: "нет места на диске", the link stays, /dev gets nothing.
TEST(FileWriters, AFullDeviceIsToldAsAFullDisk)
{
    const QStringList devBefore = Entries("/dev");
    for (const Writer& writer : Writers()) {
        if (QByteArray(writer.name) == "materials") continue;  // a material list is only read from a plain file
        QTemporaryDir dir;
        const QString target = dir.filePath("file");
        ASSERT_TRUE(QFile::link("/dev/full", target));
        QString message;
        EXPECT_FALSE(writer.write(target, message)) << writer.name;
        EXPECT_TRUE(message.contains("нет места на диске: нужно ")) << writer.name << ": " << message.toStdString();
        EXPECT_TRUE(QFileInfo(target).isSymLink()) << writer.name;
    }
    EXPECT_EQ(Entries("/dev"), devBefore);
}

// What the name holds decides how the writer writes it.
TEST(FileWriters, EachKindOfNameIsWrittenAsItShouldBe)
{
    QTemporaryDir dir;
    const QByteArray bytes = "new contents\n";
    struct Case {
        const char* kind;
        std::function<QString(const QString& folder)> make;  // returns the name to write
        bool written;
        std::function<void(const QString& folder, const QString& name, const QString& reason)> check;
    };
    const Case cases[] = {
        {"nothing yet", [](const QString& d) { return d + "/new"; }, true,
         [&](const QString& d, const QString& n, const QString&) {
             EXPECT_EQ(Contents(n), bytes);
             EXPECT_EQ(Entries(d), QStringList{"new"});
         }},
        {"plain file, its rights kept",
         [](const QString& d) {
             Put(d + "/plain", "old");
             ::chmod(QFile::encodeName(d + "/plain").constData(), 0640);
             return d + "/plain";
         },
         true,
         [&](const QString& d, const QString& n, const QString&) {
             EXPECT_EQ(Contents(n), bytes);
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(n).constData(), &st), 0);
             EXPECT_EQ(st.st_mode & 07777, 0640u);
             EXPECT_EQ(Entries(d), QStringList{"plain"});
         }},
        {"program file, its setuid and setgid bits dropped",
         [](const QString& d) {
             Put(d + "/program", "old");
             ::chmod(QFile::encodeName(d + "/program").constData(), 06755);
             return d + "/program";
         },
         true,
         [&](const QString&, const QString& n, const QString&) {
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(n).constData(), &st), 0);
             EXPECT_EQ(st.st_mode & 07777, 0755u);
         }},
        {"symbolic link",
         [](const QString& d) {
             QDir(d).mkdir("real");
             Put(d + "/real/target", "old");
             QFile::link("real/target", d + "/link");
             return d + "/link";
         },
         true,
         [&](const QString& d, const QString& n, const QString&) {
             EXPECT_TRUE(QFileInfo(n).isSymLink());
             EXPECT_EQ(Contents(d + "/real/target"), bytes);
             EXPECT_EQ(Entries(d + "/real"), QStringList{"target"});
         }},
        {"link to nothing yet",
         [](const QString& d) {
             QFile::link("made", d + "/dangling");
             return d + "/dangling";
         },
         true,
         [&](const QString& d, const QString& n, const QString&) {
             EXPECT_TRUE(QFileInfo(n).isSymLink());
             EXPECT_EQ(Contents(d + "/made"), bytes);
         }},
        {"device node", [](const QString&) { return QStringLiteral("/dev/null"); }, true,
         [&](const QString&, const QString& n, const QString&) {
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(n).constData(), &st), 0);
             EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device stays a device";
         }},
        {"folder",
         [](const QString& d) {
             QDir(d).mkdir("folder");
             return d + "/folder";
         },
         false,
         [&](const QString&, const QString& n, const QString& reason) {
             EXPECT_EQ(reason, QStringLiteral("под этим именем уже есть папка"));
             EXPECT_TRUE(QFileInfo(n).isDir());
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString name = c.make(folder.path());
        QString reason;
        EXPECT_EQ(WriteFileWhole(name, bytes, reason), c.written) << c.kind << ": " << reason.toStdString();
        c.check(folder.path(), name, reason);
    }
}

// A symbolic link is followed only where the kernel would follow it: in a sticky world-writable
// folder (/tmp) only a link of the user's own or of the folder's owner, never one another user
// planted there to send the write into a file of their choosing.
TEST(FileWriters, ALinkIsFollowedOnlyWhereTheKernelWould)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user can only be made by root";
    const uid_t me = ::geteuid(), other = 65534;
    const struct {
        const char* kind;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool followed;
    } cases[] = {
        {"shared folder, the user's own link", 01777, me, me, true},
        {"shared folder, another user's link", 01777, me, other, false},
        {"shared folder of that user, their link", 01777, other, other, true},
        {"sticky folder only its owner writes", 01755, me, other, true},
        {"world-writable folder without the sticky bit", 0777, me, other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared"), victim = dir.filePath("victim"), link = shared + "/link";
        ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), c.folderOwner, gid_t(-1)), 0);
        Put(victim, "victim");
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, gid_t(-1)), 0);
        QString reason;
        EXPECT_EQ(WriteFileWhole(link, "written", reason), c.followed) << reason.toStdString();
        EXPECT_EQ(CanWriteFile(link, reason), c.followed) << reason.toStdString();
        EXPECT_EQ(Contents(victim), c.followed ? QByteArray("written") : QByteArray("victim"));
        if (!c.followed) {
            EXPECT_EQ(reason,
                      QStringLiteral("символьная ссылка «%1» лежит в общей папке (с битом sticky) и "
                                     "принадлежит другому пользователю: по такой ссылке программа не пишет")
                          .arg(link));
        }
    }
}

// The command line writes a FIFO straight: the reader gets the bytes, no file is made beside it.
// The window never waits on a reader: its writes refuse a FIFO at once, with the reason, even
// one nobody reads.
TEST(FileWriters, AFifoGetsTheBytesStraightOnlyWhereTheWriterMayWait)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reading end is open first, so opening for writing does not wait.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QString reason;
    EXPECT_TRUE(WriteFileWhole(dir.filePath("fifo"), "through the pipe", reason, FifoTarget::WaitForReader))
        << reason.toStdString();
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(QByteArray(buffer, int(got)), QByteArray("through the pipe"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"fifo"});

    // No reader now: a write that waited would never return.
    const QString refused = QStringLiteral("это канал (FIFO): программа не ждёт, пока его кто-нибудь прочтёт; выберите "
                                           "обычный файл");
    EXPECT_FALSE(WriteFileWhole(dir.filePath("fifo"), "never read", reason));
    EXPECT_EQ(reason, refused);
    EXPECT_FALSE(CanWriteFile(dir.filePath("fifo"), reason));
    EXPECT_EQ(reason, refused);
    EXPECT_TRUE(CanWriteFile(dir.filePath("fifo"), reason, FifoTarget::WaitForReader));
    EXPECT_EQ(Entries(dir.path()), QStringList{"fifo"});
}

// The reason the user can act on comes first; then the cause the system named, in Russian.
TEST(FileWriters, OneReasonForEachCause)
{
    WriteFailureFacts fine;
    fine.folder = QStringLiteral("/data/shots");
    fine.file = QStringLiteral("/data/shots/pic.png");
    fine.bytesAvailable = 3 << 19;
    fine.bytesNeeded = 14 << 20;

    struct Case {
        const char* name;
        std::function<void(WriteFailureFacts&)> change;
        QString reason;
    };
    const Case cases[] = {
        {"missing folder",
         [](WriteFailureFacts& f) {
             f.folderExists = false;
             f.folderIsDirectory = false;
         },
         QStringLiteral("папка «/data/shots» не существует")},
        {"a file on the way", [](WriteFailureFacts& f) { f.folderIsDirectory = false; },
         QStringLiteral("«/data/shots» — не папка")},
        {"a folder under the name", [](WriteFailureFacts& f) { f.targetIsDirectory = true; },
         QStringLiteral("под этим именем уже есть папка")},
        {"a socket under the name", [](WriteFailureFacts& f) { f.targetIsOther = true; },
         QStringLiteral("под этим именем не файл, не устройство и не канал")},
        {"read-only disk",
         [](WriteFailureFacts& f) {
             f.readOnlyDisk = true;
             f.errorCode = EROFS;
         },
         QStringLiteral("диск с папкой «/data/shots» доступен только для чтения")},
        {"write-protected file",
         [](WriteFailureFacts& f) {
             f.targetReadOnly = true;
             f.errorCode = EACCES;
         },
         QStringLiteral("файл «/data/shots/pic.png» защищён от записи")},
        {"no permission for the folder",
         [](WriteFailureFacts& f) {
             f.folderWritable = false;
             f.errorCode = EACCES;
         },
         QStringLiteral("нет прав на запись в папку «/data/shots»")},
        {"full disk", [](WriteFailureFacts& f) { f.errorCode = ENOSPC; },
         QStringLiteral("нет места на диске: нужно 14,0 МБ, свободно 1,5 МБ")},
        {"full device",
         [](WriteFailureFacts& f) {
             f.errorCode = ENOSPC;
             f.bytesAvailable = -1;
             f.bytesNeeded = 1500;
         },
         QStringLiteral("нет места на диске: нужно 1,5 КБ")},
        {"quota",
         [](WriteFailureFacts& f) {
             f.errorCode = EDQUOT;
             f.bytesAvailable = 0;
             f.bytesNeeded = 10;
         },
         QStringLiteral("нет места на диске: нужно 10 байт, свободно 0 байт")},
        {"file size limit", [](WriteFailureFacts& f) { f.errorCode = EFBIG; },
         QStringLiteral("файл больше предела размера файлов, заданного программе (ulimit -f)")},
        {"input/output", [](WriteFailureFacts& f) { f.errorCode = EIO; },
         QStringLiteral("ошибка ввода-вывода: устройство не приняло данные")},
        {"anything else", [](WriteFailureFacts& f) { f.errorCode = ETXTBSY; },
         QStringLiteral("ошибка записи (код системы %1)").arg(ETXTBSY)},
    };
    // Sizes with the decimal mark of the run's language (Russian here; the texts are not translated).
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (const Case& c : cases) {
        WriteFailureFacts facts = fine;
        c.change(facts);
        EXPECT_EQ(WriteFailureReason(facts), c.reason) << c.name;
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(SizeText(1536), QStringLiteral("1.5 КБ"));
    QLocale::setDefault(before);
}

// What is gathered after a failure, for a file in a folder that is not there and for one
// whose name a folder holds.
TEST(FileWriters, FactsComeFromTheFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const WriteFailureFacts missing = GatherWriteFailureFacts(dir.filePath("gone/pic.bmp"), ENOENT, 10);
    EXPECT_FALSE(missing.folderExists);
    EXPECT_EQ(missing.folder, QDir::toNativeSeparators(dir.filePath("gone")));
    EXPECT_EQ(missing.bytesNeeded, 10);

    const WriteFailureFacts taken = GatherWriteFailureFacts(dir.filePath("taken"), EISDIR, 10);
    EXPECT_TRUE(taken.folderExists);
    EXPECT_TRUE(taken.targetIsDirectory);
    EXPECT_GT(taken.bytesAvailable, 0);
}
