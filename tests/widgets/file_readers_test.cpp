// Reading what a user names: projects, material lists and textures are read only from regular
// files of a sane size, and projects and material lists only as strict UTF-8 JSON. A FIFO, a
// device or an endless file is refused at once; should a reader ever wait, the alarm ends the
// test program in seconds instead of holding up the run.
#include "files/PlainFileRead.h"
#include "files/StrictJson.h"
#include "materials/MaterialLibrary.h"
#include "platform/qt/TextureImage.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Any reader that blocks ends the program with SIGALRM: a failure, never a hang.
class ReadersTest : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(30); }
    void TearDown() override { ::alarm(0); }
};

struct Reader {
    const char* name;
    std::function<QString(const QString& path)> problem;  // empty when read
};

const Reader kReaders[] = {
    {"project",
     [](const QString& path) {
         ProjectData data;
         QString error;
         return ReadProjectFile(path, data, error) ? QString() : error;
     }},
    {"material list", [](const QString& path) { return ReadMaterialFile(path).error; }},
    {"texture", [](const QString& path) { return ReadTextureImage(path, 1024).problem; }},
};

}  // namespace

TEST_F(ReadersTest, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero-link")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Larger than any real project, list or texture, but sparse: no disk is used.
    const QString huge = dir.filePath("huge");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(300) << 20));
    }

    struct Input {
        const char* name;
        QString path;
        QString reason;  // a part of the reason every reader gives
    };
    const Input inputs[] = {
        {"FIFO with no writer", dir.filePath("fifo"), QStringLiteral("это канал (FIFO), а не обычный файл")},
        {"endless device", QStringLiteral("/dev/zero"), QStringLiteral("это устройство, а не обычный файл")},
        {"link to an endless device", dir.filePath("zero-link"), QStringLiteral("это устройство, а не обычный файл")},
        {"folder", dir.filePath("folder"), QStringLiteral("это папка")},
        {"absurdly large file", huge, QStringLiteral("не бывает ни у одного настоящего")},
    };
    for (const Reader& reader : kReaders) {
        for (const Input& input : inputs) {
            const QString problem = reader.problem(input.path);
            EXPECT_TRUE(problem.contains(input.reason))
                << reader.name << ", " << input.name << ": " << problem.toStdString();
        }
    }
}

// A file that says it is short but reads on (as those of /proc do) stops at the limit.
TEST_F(ReadersTest, AFileLongerThanItSaysStopsAtTheLimit)
{
    constexpr PlainFileKind tiny{"проекта", 16};
    QByteArray bytes;
    QString reason;
    // /proc/self/maps reports size 0 and holds far more than 16 bytes.
    EXPECT_FALSE(ReadPlainFile("/proc/self/maps", tiny, bytes, reason));
    EXPECT_EQ(reason,
              QStringLiteral("файл длиннее 16 байт, а больше не бывает ни у одного настоящего проекта; "
                             "файл не читается"));
}

// JSON by the standard, in UTF-8: what Qt's parser lets pass is refused with its line, and a
// file in another encoding is named as such.
TEST(StrictJson, RefusesWhatIsNotStrictJson)
{
    const auto utf16 = [](const QString& text, bool bigEndian, bool mark) {
        QByteArray bytes = mark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2) : QByteArray();
        for (QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
            bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
        }
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QString problem;  // empty: accepted
    };
    const Case cases[] = {
        {"plain object", R"({"a": [1, 2.5e3, -0, true, null, "\u00e9\n"]})", {}},
        {"with a UTF-8 mark", "\xEF\xBB\xBF{\"a\": 1}", {}},
        {"Russian text", "{\"имя\": \"Сталь\"}", {}},
        {"number ending in a point", "{\n\"a\": 5.\n}", QStringLiteral("ошибка в строке 2: неверная запись числа")},
        {"unknown escape", "{\"a\": \"\\q\"}",
         QStringLiteral("ошибка в строке 1: недопустимая последовательность после «\\»")},
        {"leading zero", "{\"a\": 012}", QStringLiteral("ошибка в строке 1:")},
        {"trailing comma", "{\"a\": 1,}", QStringLiteral("ошибка в строке 1:")},
        {"comment", "// note\n{}", QStringLiteral("ошибка в строке 1:")},
        {"text after the value", "{}\n{}", QStringLiteral("ошибка в строке 2:")},
        {"raw tab in a string", "{\"a\": \"x\ty\"}", QStringLiteral("ошибка в строке 1: управляющий символ")},
        {"Latin-1 byte", "{\"a\": \"caf\xE9\"}", QStringLiteral("ошибка в строке 1: байты не в кодировке UTF-8")},
        {"UTF-16 LE with a mark", utf16("{}", false, true),
         QStringLiteral("файл в кодировке UTF-16 LE, а читается только UTF-8: сохраните его в UTF-8")},
        {"UTF-16 BE without a mark", utf16("{}", true, false), QStringLiteral("файл в кодировке UTF-16 BE")},
        {"UTF-32 LE", QByteArray("\xFF\xFE\0\0{\0\0\0", 8), QStringLiteral("файл в кодировке UTF-32 LE")},
    };
    for (const Case& c : cases) {
        const QString problem = StrictJsonProblem(c.bytes);
        if (c.problem.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << c.name << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.startsWith(c.problem)) << c.name << ": " << problem.toStdString();
    }
}

// Both kinds of JSON file go through the check.
TEST(StrictJson, ProjectsAndMaterialListsAreChecked)
{
    ProjectData data;
    QString reason;
    EXPECT_FALSE(ParseProject(R"({"format": "chord-transducer-project", "version": "1.0", "view": {"RotX": 5.}})",
                              QDir(), data, reason));
    EXPECT_TRUE(reason.startsWith("ошибка в строке 1: неверная запись числа")) << reason.toStdString();
    EXPECT_TRUE(ParseMaterialFile(R"({"format": "chord-transducer-materials", "version": 1, "materials": ["\q"]})")
                    .error.startsWith("ошибка в строке 1: недопустимая последовательность"));
}
