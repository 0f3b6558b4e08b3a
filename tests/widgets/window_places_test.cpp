// Where the windows open: the main window's first place and every restored place lie within
// the screen's available area, whatever was saved, at the scale the test runs at (CTest runs
// it at 1 and at 2, QT_SCALE_FACTOR); windows open beside the main window, not over it.
#include "app/DetailsWindow.h"
#include "app/MainWindow.h"
#include "app/WindowPlaces.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "project/AppSettings.h"
#include "tests/support/MainWindowEditors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<MainWindow> NewMainWindow(ProjectEditor*& pipe, SceneEditor*& scene)
{
    auto form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
    EXPECT_TRUE(form->Start());
    GiveEditors(*form, pipe, scene);
    return form;
}

QByteArray GeometryOf(const QRect& place)
{
    QWidget window;
    window.setGeometry(place);
    return window.saveGeometry();
}

TEST(WindowPlaces, FirstAndRestoredPlacesLieWithinTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        std::optional<QRect> saved;  // of the main window and the project editor; none: the first start
    };
    const Case cases[] = {
        {"the first start", std::nullopt},
        {"a place on the screen", QRect(screen.topLeft() + QPoint(40, 50), QSize(300, 200))},
        {"above the screen's top", QRect(screen.left() + 20, screen.top() - 190, 300, 200)},
        {"larger than the screen", QRect(screen.topLeft(), screen.size() * 2)},
        {"on a screen that is gone", QRect(screen.right() + 3000, screen.bottom() + 2000, 300, 200)},
    };
    for (const Case& c : cases) {
        QSettings().clear();
        if (c.saved) {
            AppSettings::SetWindowGeometry("MainForm", GeometryOf(*c.saved));
            AppSettings::SetWindowGeometry("PipeForm", GeometryOf(*c.saved));
        }
        ProjectEditor* pipe = nullptr;
        SceneEditor* scene = nullptr;
        auto form = NewMainWindow(pipe, scene);
        form->PlaceAtStart();
        EXPECT_TRUE(screen.contains(form->geometry())) << c.what;
        if (!c.saved) {
            // The first size, unless the screen is smaller, in the middle of the screen.
            EXPECT_EQ(form->height(), std::min(750, screen.height() - 36)) << c.what;
            EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1) << c.what;
        } else if (screen.contains(*c.saved)) {
            EXPECT_EQ(form->geometry(), *c.saved) << c.what << ": kept as it was";
        }
        form->ShowProjectEditor();
        EXPECT_TRUE(screen.contains(pipe->frameGeometry())) << c.what;
        form->Places().Save();
    }
    QSettings().clear();
}

TEST(WindowPlaces, WindowsOpenBesideTheMainWindowAndComeBackOpen)
{
    QSettings().clear();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ProjectEditor* pipe = nullptr;
        SceneEditor* scene = nullptr;
        auto form = NewMainWindow(pipe, scene);
        form->PlaceAtStart();
        // No room on the left of the main window: the details open on its right.
        form->setGeometry(QRect(screen.topLeft() + QPoint(0, 40), QSize(150, screen.height() / 2)));
        form->show();
        form->ShowDetails();
        QWidget* details = static_cast<QWidget*>(form->Details());
        // Where the screen has room for both (not at twice the scale of a small screen).
        if (screen.width() >= form->frameGeometry().width() + details->frameGeometry().width() + 16) {
            EXPECT_FALSE(details->frameGeometry().intersects(form->frameGeometry()));
        }
        EXPECT_TRUE(screen.contains(details->frameGeometry()));
        form->Places().Save();
    }
    EXPECT_TRUE(WindowPlaces::WasOpen("DetailsForm"));
    EXPECT_FALSE(WindowPlaces::WasOpen("PipeForm"));
    ProjectEditor* pipe = nullptr;
    SceneEditor* scene = nullptr;
    auto form = NewMainWindow(pipe, scene);
    form->PlaceAtStart();
    form->show();
    form->ReopenWindows();
    ASSERT_NE(form->Details(), nullptr);
    EXPECT_TRUE(static_cast<QWidget*>(form->Details())->isVisible());
    EXPECT_FALSE(pipe->isVisible());
    QSettings().clear();
}

TEST(WindowPlaces, FitIntoMovesAndShrinks)
{
    const QRect area(0, 0, 100, 80);
    struct Case {
        QRect frame, fitted;
    };
    const Case cases[] = {
        {QRect(10, 10, 20, 20), QRect(10, 10, 20, 20)},  {QRect(-30, -190, 20, 20), QRect(0, 0, 20, 20)},
        {QRect(90, 70, 20, 20), QRect(80, 60, 20, 20)},  {QRect(-5, 10, 300, 40), QRect(0, 10, 100, 40)},
        {QRect(50, 50, 500, 500), QRect(0, 0, 100, 80)},
    };
    for (const Case& c : cases) EXPECT_EQ(FitInto(c.frame, area), c.fitted);
}

// Beside a main window in the middle of a 1600 or 1920 pixel screen: a window that fits goes on
// its side; one too wide for either side is narrowed to the room there rather than laid over the
// main window, unless its contents need more.
TEST(WindowPlaces, AWindowBesideTheMainOneIsNarrowedRatherThanLaidOverIt)
{
    struct Case {
        const char* what;
        int screenWidth, width, narrowest;
        WindowPlaces::Side side;
        int expectedWidth;
        bool overMain;
    };
    const Case cases[] = {
        {"fits on the right of 1920", 1920, 500, 300, WindowPlaces::Side::Right, 500, false},
        {"fits on the left of 1920", 1920, 500, 300, WindowPlaces::Side::Left, 500, false},
        {"600 wide on 1920, narrowed", 1920, 600, 400, WindowPlaces::Side::Left, 574,
         false},  // the right has a pixel more
        {"600 wide on 1600, narrowed", 1600, 600, 400, WindowPlaces::Side::Right, 414, false},
        {"its contents need 700 on 1600", 1600, 900, 700, WindowPlaces::Side::Left, 700, true},
    };
    for (const Case& c : cases) {
        const QRect screen(0, 0, c.screenWidth, 1000);
        QRect main(0, 40, 757, 750);
        main.moveLeft((c.screenWidth - main.width()) / 2);
        const QRect frame =
            FitInto(WindowPlaces::BesideFrame(main, screen, QRect(0, 0, c.width, 500), c.narrowest, c.side), screen);
        EXPECT_EQ(frame.width(), c.expectedWidth) << c.what;
        EXPECT_TRUE(screen.contains(frame)) << c.what;
        EXPECT_EQ(frame.intersects(main), c.overMain) << c.what;
        if (!c.overMain && c.width == c.expectedWidth) {
            EXPECT_EQ(frame.center().x() > main.center().x(), c.side == WindowPlaces::Side::Right) << c.what;
        }
    }
}

}  // namespace
