// The start view and every preset view of the default project, drawn by `render-views` at a
// small size, against pictures kept beside the tests. The comparison allows what software
// rasterisers vary in (edge pixels, rounding) and catches a part, colour or view that moved.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Difference {
    double mean = 0;        // of the largest channel difference, over all pixels
    double farShare = 0;    // share of pixels differing by more than FarLevels
};
constexpr int FarLevels = 48;

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    long long far = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int diff = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            sum += diff;
            far += diff > FarLevels;
        }
    }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / pixels;
    d.farShare = far / pixels;
    return d;
}

TEST(PresetViews, DrawAsTheirBaselinePictures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess tool;
    tool.start(RENDER_VIEWS, {folder.path(), "320x240"});
    ASSERT_TRUE(tool.waitForFinished(-1));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QDir baselines(QStringLiteral(FIXTURE_DIR "/views"));
    const QStringList names = baselines.entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 8);  // the start view and seven presets
    for (const QString& name : names) {
        const QImage expected = QImage(baselines.filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = QImage(QDir(folder.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), expected.size()) << name.toStdString();
        const Difference d = Compare(drawn, expected);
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
    const Difference d = Compare(top, front);
    EXPECT_TRUE(d.mean >= 1.5 || d.farShare >= 0.005);
}

}  // namespace
