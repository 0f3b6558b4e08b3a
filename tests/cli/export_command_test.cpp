// The export forms run as a shell user runs them, with no display: the files they write and
// their failures.
#include "RunProgram.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ExportCommand : ::testing::Test {
    QTemporaryDir folder;
    QString project = folder.filePath("project.chordproj");
    QString noPiezo = folder.filePath("no-piezo.chordproj");

    ExportCommand()
    {
        Write(project, R"({"format": "chord-transducer-project", "version": "1.0", "project": {}})");
        Write(noPiezo, R"({"format": "chord-transducer-project", "version": "1.0",
                          "project": {"PEPViewCheckBox": false}})");
    }
    static void Write(const QString& name, const QByteArray& text)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray Read(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ExportCommand, WritesStepSolidsOfTheProject)
{
    const QString out = folder.filePath("part.step");
    const ProgramRun run = RunProgram({"--export-step", project, "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
    const QByteArray step = Read(out);
    EXPECT_TRUE(step.startsWith("ISO-10303-21;"));
    EXPECT_TRUE(step.contains("PRODUCT('Пьезопластина 1'"));

    ASSERT_EQ(RunProgram({"--export-step", noPiezo, "-o", out}).status, 0);
    EXPECT_FALSE(Read(out).contains("Пьезопластина"));
}

TEST_F(ExportCommand, WritesTheSceneAsBinaryGltf)
{
    const QString out = folder.filePath("scene.glb");
    const ProgramRun run = RunProgram({"--export-gltf", project, "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
    const QByteArray glb = Read(out);
    EXPECT_TRUE(glb.startsWith("glTF"));
    EXPECT_TRUE(glb.contains("image/png"));  // the default textures, embedded
}

TEST_F(ExportCommand, FailuresSayOneLineAndWriteNothing)
{
    const QString out = folder.filePath("out.step");
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } failures[] = {
        {{"--export-step", folder.filePath("missing.chordproj"), "-o", out}, 1, "missing.chordproj"},
        {{"--export-gltf", project, "-o", folder.filePath("no/such/folder/s.glb")}, 1, "cannot write"},
        {{"--export-step", project}, 2, "--export-step needs -o"},
        {{"--export-gltf", project, "--format", "csv", "-o", out}, 2, "--format is not used with --export-gltf"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(failure.arguments);
        EXPECT_EQ(run.status, failure.status);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(failure.says)) << run.errorLines[0].toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

}  // namespace
