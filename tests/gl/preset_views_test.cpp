// The start view and every preset view of the default project, drawn by `render-views` at a
// small size, against pictures kept beside the tests. The comparison allows what software
// rasterisers vary in (edge pixels, rounding) and catches a part, colour or view that moved.
// With TEST_GENERATE=1 the pictures are drawn into tests/fixtures/views instead.
#include "tests/support/PictureDifference.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PresetViews, DrawAsTheirBaselinePictures)
{
    const QDir baselines(QStringLiteral(FIXTURE_DIR "/views"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess tool;
    tool.start(RENDER_VIEWS, {GeneratingExpectedFiles() ? baselines.path() : folder.path(), "320x240"});
    ASSERT_TRUE(tool.waitForFinished(-1));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    if (GeneratingExpectedFiles()) return;

    const QStringList names = baselines.entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 8);  // the start view and seven presets
    for (const QString& name : names) {
        const QImage expected = QImage(baselines.filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = QImage(QDir(folder.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), expected.size()) << name.toStdString();
        const PictureDifference d = ComparePictures(drawn, expected);
        EXPECT_LT(d.mean, 1.5) << name.toStdString();
        EXPECT_LT(d.farShare, 0.005) << name.toStdString();
    }
}

// The comparison itself: a preset view is told from another.
TEST(PresetViews, TheComparisonTellsViewsApart)
{
    const QDir baselines(QStringLiteral(FIXTURE_DIR "/views"));
    const QImage top = QImage(baselines.filePath("top.png")).convertToFormat(QImage::Format_RGB32);
    const QImage front = QImage(baselines.filePath("front.png")).convertToFormat(QImage::Format_RGB32);
    const PictureDifference d = ComparePictures(top, front);
    EXPECT_TRUE(d.mean >= 1.5 || d.farShare >= 0.005);
}

}  // namespace
