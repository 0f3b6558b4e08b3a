// The export menu entries with the dialogs answered by the test: the file name the user picks
// (with the extension put right), the question before replacing a file, the confirmation and
// the error with its reason.
#include "app/ModelExport.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/FakeMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QString ReplaceQuestion(const QString& name) { return "Файл «" + name + "» уже существует. Заменить его?"; }

struct ModelExportTest : ::testing::Test {
    QTemporaryDir dir;
    QString chosen;  // what the user types in the save dialog; empty: cancel
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    SaveDialogRequest lastRequest;
    QString project;  // the project's file name, "" while it has none
    ModelExporter exporter{Dialogs(), messages, ShownTextureImage, nullptr, {}, [this] { return project; }};

    ModelExportTest()
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        CalcSoundingPath();
    }

    PictureExportDialogs Dialogs()
    {
        PictureExportDialogs d;
        d.chooseFile = [this](const SaveDialogRequest& request, SaveDialogAnswer& answer) {
            lastRequest = request;
            answer.fileName = chosen;
            answer.filterIndex = 1;
            return !chosen.isEmpty();
        };
        return d;
    }
};

TEST_F(ModelExportTest, StepFileGetsItsExtensionAndIsConfirmed)
{
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"part", "part.step"}, {"part.stp", "part.stp"}, {"part.STEP", "part.STEP"}, {"part.txt", "part.step"}};
    for (const Case& c : cases) {
        messages->infos.clear();
        chosen = dir.filePath(c.typed);
        exporter.ExportStepMenuClick();
        const QString written = dir.filePath(c.written);
        EXPECT_TRUE(QFile::exists(written)) << c.typed;
        EXPECT_EQ(messages->infos, std::vector<QString>{"Файл сохранён: " + written}) << c.typed;
    }
    EXPECT_EQ(lastRequest.title, "Экспорт в STEP");
    EXPECT_EQ(lastRequest.fileName, dir.filePath("part.STEP"));  // the name chosen the time before is proposed
    EXPECT_EQ(messages->confirmations,
              std::vector<QString>{ReplaceQuestion(dir.filePath("part.step"))});  // "part.txt" would replace it
    EXPECT_TRUE(messages->errors.empty());
}

TEST_F(ModelExportTest, GltfSceneIsBinaryOrTextByItsExtension)
{
    const struct {
        const char* typed;
        const char* written;
        QByteArray start;
    } cases[] = {{"scene", "scene.glb", "glTF"}, {"scene.gltf", "scene.gltf", "{"}, {"other.GLTF", "other.GLTF", "{"}};
    for (const auto& c : cases) {
        messages->infos.clear();
        chosen = dir.filePath(c.typed);
        exporter.ExportGltfMenuClick();
        EXPECT_EQ(messages->infos, std::vector<QString>{"Файл сохранён: " + dir.filePath(c.written)}) << c.typed;
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.typed;
        EXPECT_EQ(file.read(c.start.size()), c.start) << c.typed;
    }
    EXPECT_EQ(lastRequest.filters, QStringList{"glTF (*.glb *.gltf)"});
    EXPECT_TRUE(lastRequest.pictureSize.isEmpty());  // no picture size to choose
}

// The dialogs propose the project's name, or the name chosen last for the same project.
TEST_F(ModelExportTest, ProposesTheProjectsName)
{
    const struct {
        const char* project;
        QString proposed;
        const char* typed;  // nullptr: cancel
    } steps[] = {
        {"", "Без имени", "first"},
        {"", dir.filePath("first"), "second"},
        {"/work/pipes/DN100 line.chordproj", "DN100 line", "third"},
        {"/work/pipes/DN100 line.chordproj", dir.filePath("third"), nullptr},
        {"/work/pipes/DN200.chordproj", "DN200", nullptr},
    };
    for (const auto& step : steps) {
        project = step.project;
        chosen = step.typed ? dir.filePath(step.typed) : QString();
        exporter.ExportStepMenuClick();
        EXPECT_EQ(lastRequest.fileName, step.proposed) << step.project;
    }
    EXPECT_TRUE(lastRequest.pictureSize.isEmpty());
}

TEST_F(ModelExportTest, ReplacingNeedsTheUsersWordAndCancelWritesNothing)
{
    const QString name = dir.filePath("old.glb");
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    chosen = name;
    messages->confirm = false;
    exporter.ExportGltfMenuClick();
    EXPECT_EQ(messages->confirmations, std::vector<QString>{ReplaceQuestion(name)});
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    chosen.clear();
    exporter.ExportStepMenuClick();
    EXPECT_TRUE(messages->infos.empty());
    EXPECT_TRUE(messages->errors.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.glb"});
}

TEST_F(ModelExportTest, FailureNamesTheFileAndTheReason)
{
    chosen = dir.filePath("missing/part.step");
    exporter.ExportStepMenuClick();
    ASSERT_EQ(messages->errors.size(), 1u);
    EXPECT_TRUE(messages->errors[0].startsWith("Не удалось записать файл «" + chosen + "»: папка «"))
        << messages->errors[0].toStdString();
    EXPECT_TRUE(messages->infos.empty());
}

}  // namespace
