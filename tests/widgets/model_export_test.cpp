// The export menu entries with the dialogs answered by the test: the file name the user picks
// (with the extension put right), the question before replacing a file, the confirmation and
// the error with its reason.
#include "app/ModelExport.h"

#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct ModelExportTest : ::testing::Test {
    QTemporaryDir dir;
    QString chosen;  // what the user types in the save dialog; empty: cancel
    bool replace = true;
    QStringList asked, infos, errors;
    SaveDialogRequest lastRequest;
    ModelExporter exporter{Dialogs(), ShownTextureImage};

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
        d.confirmOverwrite = [this](const QString& name) {
            asked << name;
            return replace;
        };
        d.showInfo = [this](const QString& text) { infos << text; };
        d.showError = [this](const QString& text) { errors << text; };
        return d;
    }
};

TEST_F(ModelExportTest, StepFileGetsItsExtensionAndIsConfirmed)
{
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {{"part", "part.step"}, {"part.stp", "part.stp"}, {"part.STEP", "part.STEP"}, {"part.txt", "part.step"}};
    for (const Case& c : cases) {
        infos.clear();
        chosen = dir.filePath(c.typed);
        exporter.ExportStepMenuClick();
        const QString written = dir.filePath(c.written);
        EXPECT_TRUE(QFile::exists(written)) << c.typed;
        EXPECT_EQ(infos, QStringList{"Создан/обновлен файл " + written}) << c.typed;
    }
    EXPECT_EQ(lastRequest.title, "Экспорт в STEP");
    EXPECT_EQ(lastRequest.fileName, dir.filePath("part.STEP"));  // the name chosen the time before is proposed
    EXPECT_EQ(asked, QStringList{dir.filePath("part.step")});     // "part.txt" would replace it
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ModelExportTest, GltfSceneIsWrittenWithTheShownTextures)
{
    chosen = dir.filePath("scene");
    exporter.ExportGltfMenuClick();
    EXPECT_EQ(infos, QStringList{"Создан/обновлен файл " + dir.filePath("scene.glb")});
    QFile file(dir.filePath("scene.glb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(4), QByteArray("glTF"));
    EXPECT_EQ(lastRequest.filters, QStringList{"glTF (*.glb)"});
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
    replace = false;
    exporter.ExportGltfMenuClick();
    EXPECT_EQ(asked, QStringList{name});
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    chosen.clear();
    exporter.ExportStepMenuClick();
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.glb"});
}

TEST_F(ModelExportTest, FailureNamesTheFileAndTheReason)
{
    chosen = dir.filePath("missing/part.step");
    exporter.ExportStepMenuClick();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Не удалось записать файл «" + chosen + "»: папка «")) << errors[0].toStdString();
    EXPECT_TRUE(infos.isEmpty());
}

}  // namespace
