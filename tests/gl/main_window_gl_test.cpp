// The real program path under a display: the main window on the OpenGL device renders frame
// after frame into its panel, counts them, and saves a picture of the panel's view when asked.
#include "app/DrawPanel.h"
#include "app/MainWindow.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "engine/ScenePicture.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"
#include "tests/support/MainWindowEditors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the event loop until done() holds; modal boxes are answered. The time limit only ends
// a test that hangs: it is far beyond what any machine needs.
bool RunUntil(const std::function<bool()>& done, int milliseconds)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    closer.start(20);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class MainWindowOnOpenGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::GLDirect3D); });
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);
        form->show();
        form->OnApplicationActive();
        form->OnActivated();
        // The tests set the store themselves: a later activation must not read the editors again.
        QObject::disconnect(qApp, &QGuiApplication::applicationStateChanged, form.get(), nullptr);
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
};

TEST_F(MainWindowOnOpenGL, FramesFollowEachOtherAndShowInThePanel)
{
    // After a second the rate is measured, which takes a stream of presented frames; however
    // slow the machine, the rate is then above zero.
    const auto measured = [&] {
        const QString text = form->StatusText(3);
        QString rate = text.mid(5).section(u' ', 0, 0);
        return text.startsWith(" FPS=") && rate.replace(u',', u'.').toDouble() > 0;
    };
    ASSERT_TRUE(RunUntil(measured, 120000)) << form->StatusText(3).toStdString();
    EXPECT_TRUE(form->StatusText(3).endsWith(" кадров/сек"));

    // The panel shows the scene on the background colour, not black.
    const QImage shown = form->Panel()->GrabFramebuffer();
    ASSERT_FALSE(shown.isNull());
    const QRgb corner = shown.pixel(shown.width() - 3, shown.height() - 3);
    EXPECT_NEAR(qRed(corner), 0xD8, 2);
    EXPECT_NEAR(qBlue(corner), 0xD8, 2);
    int darker = 0;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4) darker += qGray(shown.pixel(x, y)) < 0xC0 ? 1 : 0;
    EXPECT_GT(darker, 100) << "no scene drawn";
}

TEST_F(MainWindowOnOpenGL, SavedPictureHasThePanelsProportionsAndItsCirclesAreRound)
{
    // Only the pipe's edges, the whole circle round, seen along the pipe axis.
    Params.FiSector = 360;
    Params.ReflectorKind = 0;
    Params.ScobaKind = Params.UnitKind = 1;
    Params.CoordinatesView = Params.ChordView = Params.AcoustLineView = 0;
    Params.WNormalView = Params.WTauView = Params.WAxeView = Params.WView = Params.PEPView = Params.LemoView = 0;
    Params.PipeView = Params.PipeBorderView = 1;
    Params.RotX = Params.RotY = Params.RotZ = 0;
    Params.ShiftY = 0;
    Params.ShiftZ = 0;
    Params.ViewScale = 6;
    ASSERT_TRUE(RunUntil([&] { return form->StatusText(0) == "Масштаб 6.000"; }, 8000));

    QTemporaryDir dir;
    const QString name = dir.filePath("view.png");
    const QSize panel = form->Panel()->size();
    const int screenHeight = int(QGuiApplication::primaryScreen()->size().height() *
                                 QGuiApplication::primaryScreen()->devicePixelRatio() * 1.5);
    const QSize chosen[] = {DefaultPictureSize(panel, screenHeight, 1 << 14), QSize(900, 300)};
    for (const QSize& size : chosen) {
        QImage saved;
        QString error;
        ASSERT_TRUE(RenderPicture(form->Loop(), PictureFrame{size, panel}, saved, error)) << error.toStdString();
        ASSERT_EQ(saved.size(), size);
        // The outer circle's extent across and down, from the darkest pixels of the front edge.
        int left = saved.width(), right = -1, top = saved.height(), bottom = -1;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x) {
                if (qGray(saved.pixel(x, y)) > 0x60 || (x < 300 && y < 80)) continue;  // the frame-rate text
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, 0) << "no edge drawn";
        const double scale = 6.0 * size.height() / panel.height();  // picture pixels a millimetre
        const double across = right - left + 1, down = bottom - top + 1;
        EXPECT_NEAR(across, down, 1.0) << size.width() << "x" << size.height() << ": a circle saved round";
        EXPECT_NEAR(across, 2 * Params.RPipe * scale, 0.05 * across);
    }
    // The default picture is as tall as the screen's back buffer, as wide as the panel's proportions give.
    EXPECT_EQ(chosen[0].height(), screenHeight);
    EXPECT_NEAR(chosen[0].width(), double(screenHeight) * panel.width() / panel.height(), 1);
}

TEST_F(MainWindowOnOpenGL, PanelShowsLinesAtFullStrength)
{
    // The X axis alone, dark red, across the middle of the panel.
    Params.ReflectorKind = 0;
    Params.ScobaKind = Params.UnitKind = 1;
    Params.ChordView = Params.AcoustLineView = Params.PipeView = 0;
    Params.WNormalView = Params.WTauView = Params.WAxeView = Params.WView = Params.PEPView = Params.LemoView = 0;
    Params.RotX = Params.RotY = Params.RotZ = 0;
    Params.ShiftY = Params.ShiftZ = 0;
    Params.ViewScale = 5;
    Params.XP = Params.XM = 60;
    Params.YP = Params.YM = Params.ZP = Params.ZM = 0;
    ASSERT_TRUE(RunUntil([&] { return form->StatusText(0) == "Масштаб 5.000"; }, 8000));
    const QImage shown = form->Panel()->GrabFramebuffer();
    ASSERT_FALSE(shown.isNull());
    // Along the axis, the darkest pixel of each column near the middle row is the axis colour
    // (128, 0, 0) on the background (216, 216, 216): exactly where the line runs along a pixel
    // row, at least five sixths of it wherever it runs (the old path showed green 146 here).
    const int middle = shown.height() / 2;
    int full = 0, columns = 0;
    for (int x = shown.width() / 2 - 200; x < shown.width() / 2 + 200; x += 5, ++columns) {
        int darkest = 255;
        for (int y = middle - 3; y <= middle + 3; ++y) darkest = std::min(darkest, qGreen(shown.pixel(x, y)));
        full += darkest <= 216 / 6 + 2 ? 1 : 0;
    }
    EXPECT_GT(full, columns * 9 / 10) << full << " of " << columns << " columns at full strength";
}

TEST_F(MainWindowOnOpenGL, PicturesForFilesAndReportsGoWithoutTheFrameRate)
{
    // Nothing but the background, so the top left corner shows the frame rate and nothing else.
    Params.ReflectorKind = 0;
    Params.ScobaKind = Params.UnitKind = 1;
    Params.CoordinatesView = Params.ChordView = Params.AcoustLineView = Params.PipeView = Params.PipeBorderView = 0;
    Params.WNormalView = Params.WTauView = Params.WAxeView = Params.WView = Params.PEPView = Params.LemoView = 0;
    Params.ViewScale = 7;
    ASSERT_TRUE(RunUntil([&] { return form->StatusText(0) == "Масштаб 7.000"; }, 8000));
    const QSize panel = form->Panel()->size();
    const QRect corner(0, 0, std::min(panel.width(), 300), std::min(panel.height(), 100));
    const auto cornerOf = [&](const QImage& picture) {
        return picture.scaled(panel).copy(corner).convertToFormat(QImage::Format_RGB32);
    };
    // How many pixels of the corner differ from the reference by more than a rounding step.
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 2 ? 1 : 0;
        return count;
    };

    const QImage withOverlay = cornerOf(form->Panel()->GrabFramebuffer());
    QImage saved;
    QString error;
    ASSERT_TRUE(RenderPicture(form->Loop(), PictureFrame{panel, panel}, saved, error)) << error.toStdString();
    const QImage record = form->RecordPicture();
    ASSERT_FALSE(record.isNull());

    // The same view on the panel with the overlay switched off.
    const auto overlay = form->Loop().drawOverlay;
    form->Loop().drawOverlay = nullptr;
    Params.ViewScale = 6;  // a frame drawn since; the background alone looks the same at any scale
    ASSERT_TRUE(RunUntil([&] { return form->StatusText(0) == "Масштаб 6.000"; }, 8000));
    const QImage without = cornerOf(form->Panel()->GrabFramebuffer());
    form->Loop().drawOverlay = overlay;

    EXPECT_GT(differing(withOverlay, without), 50) << "the panel shows the frame rate";
    EXPECT_EQ(differing(cornerOf(saved), without), 0) << "a saved picture";
    EXPECT_EQ(differing(cornerOf(record), without), 0) << "the record's picture";
}

}  // namespace
