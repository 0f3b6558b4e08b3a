// The real program path under a display: the main window on the OpenGL device renders frame
// after frame into its panel, counts them, and saves the back buffer when asked.
#include "app/DrawPanel.h"
#include "app/FormMain.h"
#include "editors/PipeUnit.h"
#include "editors/SceneUnit.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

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
        form = std::make_unique<TMainForm>([] { return std::unique_ptr<Direct3D>(new GLDirect3D); });
        ASSERT_TRUE(form->FormCreate());
        pipe = new TPipeForm([this] { return form->Loop().GetDevice(); });
        scene = new TSceneForm;
        form->SetEditors(pipe, scene);
        form->show();
        form->applicationEventsMainActivate();
        form->FormActivate();
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }

    std::unique_ptr<TMainForm> form;
    TPipeForm* pipe = nullptr;  // owned by the main window
    TSceneForm* scene = nullptr;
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
    ASSERT_TRUE(RunUntil(measured, 120000))
        << form->StatusText(3).toStdString();
    EXPECT_TRUE(form->StatusText(3).endsWith(" кадров/сек"));

    // The panel shows the scene on the background colour, not black.
    const QImage shown = form->Panel()->grabFramebuffer();
    ASSERT_FALSE(shown.isNull());
    const QRgb corner = shown.pixel(shown.width() - 3, shown.height() - 3);
    EXPECT_NEAR(qRed(corner), 0xD8, 2);
    EXPECT_NEAR(qBlue(corner), 0xD8, 2);
    int darker = 0;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4) darker += qGray(shown.pixel(x, y)) < 0xC0 ? 1 : 0;
    EXPECT_GT(darker, 100) << "no scene drawn";
}

TEST_F(MainWindowOnOpenGL, PendingSaveWritesTheWholeBackBuffer)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("view.png");
    Params.SaveFileName = name.toStdString();
    Params.SaveFormat = D3DXIFF_PNG;
    Params.SavePending = 1;
    ASSERT_TRUE(RunUntil([&] { return QFileInfo::exists(name) && !Params.SavePending; }, 120000));

    const QImage saved(name);
    ASSERT_FALSE(saved.isNull());
    const QSize screen = QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(saved.width(), int(screen.width() * 1.5));
    EXPECT_EQ(saved.height(), int(screen.height() * 1.5));
    EXPECT_EQ(saved.pixel(saved.width() - 1, saved.height() - 1) & 0xFFFFFF, 0xD8D8D8u);
    // The frame-rate text is in the picture, black, near the top-left corner.
    int ink = 0;
    for (int y = 5; y < 60; ++y)
        for (int x = 5; x < 200; ++x) ink += qGray(saved.pixel(x, y)) < 0x40 ? 1 : 0;
    EXPECT_GT(ink, 50);
}

}  // namespace
