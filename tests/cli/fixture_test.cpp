// One project of tests/fixtures/projects against what the program makes of it, kept beside it:
// the store after loading (<name>.store), the report as JSON (<name>.report.json) and a small
// picture (<name>.png). `fixture_test NAME`; CTest runs it once per project as fixture_NAME.
// With TEST_GENERATE=1 in the environment it writes the three files instead of comparing
// (docs/TESTING.md). The report and the picture come from the program's own command line.
#include "RunProgram.h"

#include "cli/BatchProject.h"
#include "model/Params.h"
#include "tests/support/PictureDifference.h"
#include "tests/support/StoreValues.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString Fixture;  // the project's name, without its extension

QString FixtureFile(const QString& ending) { return QStringLiteral(FIXTURE_PROJECTS "/") + Fixture + ending; }

// The program's language, whatever the machine's: the report's texts are in it.
const QStringList InRussian{"--lang", "ru"};

bool WriteExpected(const QString& ending, const QByteArray& bytes)
{
    QFile file(FixtureFile(ending));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return false;
    std::printf("wrote %s\n", qPrintable(file.fileName()));
    return true;
}

QByteArray ReadExpected(const QString& ending)
{
    QFile file(FixtureFile(ending));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString() << ": regenerate with TEST_GENERATE=1";
    return file.readAll();
}

// "name value" a line, in the order of the names, as tests/fixtures/project-1.0.store.
QByteArray StoreText(const std::map<std::string, std::string>& values)
{
    QByteArray text;
    for (const auto& [name, value] : values) text += QByteArray::fromStdString(name + " " + value + "\n");
    return text;
}

std::map<std::string, std::string> ParseStore(const QByteArray& text)
{
    std::map<std::string, std::string> values;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty()) continue;
        const qsizetype space = line.indexOf(' ');
        values[line.left(space).toStdString()] = line.mid(space + 1).toStdString();
    }
    return values;
}

// The report less what changes from run to run: the date, the program's version and the
// folder the project lies in.
QByteArray NormalisedReport(const QByteArray& json)
{
    QString text = QString::fromUtf8(json);
    const auto replace = [&](const char* key, const QString& value) {
        text.replace(QRegularExpression(QStringLiteral("\"%1\": \"[^\"]*\"").arg(key)),
                     QStringLiteral("\"%1\": \"%2\"").arg(key, value));
    };
    replace("ProgramVersion", "(version)");
    replace("Date", "(date)");
    replace("ProjectFile", Fixture + ".chordproj");
    return text.toUtf8();
}

// The lines of two texts that differ, for a failure's message.
std::string DifferingLines(const QByteArray& expected, const QByteArray& made)
{
    const QList<QByteArray> a = expected.split('\n'), b = made.split('\n');
    std::string lines;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i), y = b.value(i);
        if (x != y) lines += "- " + x.toStdString() + "\n+ " + y.toStdString() + "\n";
    }
    return lines;
}

TEST(Fixture, LoadsToItsStore)
{
    QString error;
    Params = Parameters{};
    ASSERT_TRUE(LoadBatchProject(FixtureFile(".chordproj"), error)) << error.toStdString();
    const std::map<std::string, std::string> values = StoreValues(Params);
    if (GeneratingExpectedFiles()) {
        ASSERT_TRUE(WriteExpected(".store", StoreText(values)));
        return;
    }
    const std::map<std::string, std::string> expected = ParseStore(ReadExpected(".store"));
    ASSERT_FALSE(expected.empty());
    for (const auto& [name, value] : expected) {
        const auto made = values.find(name);
        if (made == values.end())
            ADD_FAILURE() << name << ": no longer in the store";
        else
            EXPECT_EQ(made->second, value) << name;
    }
    for (const auto& [name, value] : values)
        EXPECT_TRUE(expected.contains(name))
            << name << " " << value << ": not in " << Fixture.toStdString() << ".store";
}

TEST(Fixture, ReportsAsItsJson)
{
    const ProgramRun run =
        RunProgram(QStringList{"--report", FixtureFile(".chordproj"), "--format", "json"} + InRussian);
    ASSERT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
    // A fixture loads as it is: nothing clamped, rounded or replaced.
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QByteArray made = NormalisedReport(run.out);
    if (GeneratingExpectedFiles()) {
        ASSERT_TRUE(WriteExpected(".report.json", made));
        return;
    }
    const QByteArray expected = ReadExpected(".report.json");
    QJsonParseError madeError, expectedError;
    const QJsonDocument madeDocument = QJsonDocument::fromJson(made, &madeError);
    const QJsonDocument expectedDocument = QJsonDocument::fromJson(expected, &expectedError);
    ASSERT_EQ(madeError.error, QJsonParseError::NoError) << made.toStdString();
    ASSERT_EQ(expectedError.error, QJsonParseError::NoError) << expected.toStdString();
    EXPECT_TRUE(madeDocument == expectedDocument) << DifferingLines(expected, made);
}

// 160 x 120 pixels: the parts' places and colours show, and the file stays small.
TEST(Fixture, DrawsAsItsPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath("picture.png");
    // The display the test is given, or the program's own virtual one without.
    const ProgramRun run = RunProgram(
        QStringList{"--render", FixtureFile(".chordproj"), "-o", picture, "--size", "160x120"} + InRussian, true);
    ASSERT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    if (GeneratingExpectedFiles()) {
        QFile::remove(FixtureFile(".png"));
        ASSERT_TRUE(QFile::copy(picture, FixtureFile(".png")));
        std::printf("wrote %s\n", qPrintable(FixtureFile(".png")));
        return;
    }
    const QImage expected(FixtureFile(".png"));
    ASSERT_FALSE(expected.isNull()) << FixtureFile(".png").toStdString() << ": regenerate with TEST_GENERATE=1";
    const QImage drawn(picture);
    ASSERT_EQ(drawn.size(), expected.size());
    // On this machine's Mesa llvmpipe the picture comes out the same to the bit, run after
    // run. The rounding step allowed on a few pixels is for another build of llvmpipe (other
    // processor instructions round a blend or an edge differently), never for a part that
    // moved or changed colour: the two brackets' pictures, the nearest pair, differ from the
    // start project's on 1 % of their pixels, five times the share allowed.
    const PictureDifference d = ComparePictures(drawn, expected);
    EXPECT_LT(d.differingShare, 0.002) << "mean difference " << d.mean;
    EXPECT_LT(d.mean, 0.5) << "differing share " << d.differingShare;
}

}  // namespace

int main(int argc, char** argv)
{
    // A private home: the user's own materials and settings never reach the fixtures.
    QTemporaryDir home;
    if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) qunsetenv(name);
    // The renderer the pictures were made with, even where a graphics card is at hand.
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2 || !QFileInfo::exists(QStringLiteral(FIXTURE_PROJECTS "/") + argv[1] + ".chordproj")) {
        std::fprintf(stderr, "usage: fixture_test NAME (a project NAME.chordproj in %s)\n", FIXTURE_PROJECTS);
        return 2;
    }
    Fixture = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
