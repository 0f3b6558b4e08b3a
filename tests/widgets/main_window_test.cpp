// The main window on a recording device: its texts, and when frames are drawn and the
// editors are read (activation, minimise, restore), driven through the window's handlers.
#include "app/DrawPanel.h"
#include "app/FormMain.h"
#include "editors/PipeUnit.h"
#include "editors/SceneUnit.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QSet>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<TMainForm>([this] {
            auto d = std::make_unique<RecordingDirect3D>();
            if (failDevice) d->createResult = D3DERR_NOTAVAILABLE;
            return std::unique_ptr<Direct3D>(std::move(d));
        });
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }
    RecordingDevice* Device() { return static_cast<RecordingDevice*>(form->Loop().GetDevice()); }
    void CreateWithEditors()
    {
        ASSERT_TRUE(form->FormCreate());
        pipe = std::make_unique<TPipeForm>([this] { return form->Loop().GetDevice(); });
        scene = std::make_unique<TSceneForm>();
        form->SetEditors(pipe.get(), scene.get());
    }

    bool failDevice = false;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TPipeForm> pipe;
    std::unique_ptr<TSceneForm> scene;
};

TEST_F(MainWindowTest, TextsOfTheWindow)
{
    EXPECT_EQ(form->windowTitle(), "Расчет хордового преобразователя (DirectX 9)");
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        bool checkable;
    } buttons[] = {
        {"SpeedButton3", "Сцена", "Система координат", false},
        {"SpeedButton2", "Проект", "Труба", false},
        {"DetailsButton", "Детали", "Найди центр картинки", false},
        {"ScaleSpeedButton", "", "Масштаб картинки", true},
        {"MoveZSpeedButton", "Сдвиг Z", "Тяни картинку мышкой", true},
        {"RotateXY_SpeedButton", "X,Y", "Поворот X", true},
        {"RotateZ_SpeedButton", " Z", "Поворот X", true},
    };
    for (const Button& b : buttons) {
        auto* button = form->findChild<QToolButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString(b.caption)) << b.name;
        EXPECT_EQ(button->toolTip(), QString(b.hint)) << b.name;
        EXPECT_EQ(button->isCheckable(), b.checkable) << b.name;
    }
    EXPECT_FALSE(form->findChild<QToolButton*>("ScaleSpeedButton")->icon().isNull());

    const QStringList menus = [&] {
        QStringList l;
        for (QAction* a : form->menuBar()->actions()) l << QString(a->text()).remove(u'&');
        return l;
    }();
    EXPECT_EQ(menus, (QStringList{"Файл", "Проект", "Сцена"}));
    QStringList fileEntries;
    for (QAction* a : form->menuBar()->actions().front()->menu()->actions())
        if (!a->isSeparator()) fileEntries << QString(a->text()).remove(u'&');
    EXPECT_EQ(fileEntries, (QStringList{"Загрузить проект", "Сохранить проект как...", "Выход"}));

    EXPECT_EQ(form->Panel()->SaveToFileMenu()->text(), "&Сохранить в файл");
    EXPECT_EQ(form->Panel()->InitialViewMenu()->text(), "&Исходный вид");
    // Every menu entry has its own access key within its menu.
    for (QAction* menu : form->menuBar()->actions()) {
        QList<QAction*> entries{menu};
        if (menu->menu()) entries = menu->menu()->actions();
        QSet<QChar> keys;
        for (QAction* a : entries) {
            if (a->isSeparator()) continue;
            const qsizetype amp = a->text().indexOf(u'&');
            ASSERT_GE(amp, 0) << a->text().toStdString();
            EXPECT_FALSE(keys.contains(a->text()[amp + 1].toLower())) << a->text().toStdString();
            keys.insert(a->text()[amp + 1].toLower());
        }
    }
    const int widths[4] = {100, 200, 150, 50};
    const char* texts[4] = {"Масштаб 1.000", "RoX=200 RotY=200 RotZ=200 (град)", "", "FPS= xx"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->StatusText(i), QString(texts[i]));
        EXPECT_GE(form->statusBar()->findChildren<QLabel*>()[i]->minimumWidth(), widths[i]);
    }
}

TEST_F(MainWindowTest, ModeButtonsKeepAtMostOneDown)
{
    auto* scale = form->findChild<QToolButton*>("ScaleSpeedButton");
    auto* moveZ = form->findChild<QToolButton*>("MoveZSpeedButton");
    auto* rotZ = form->findChild<QToolButton*>("RotateZ_SpeedButton");
    scale->click();
    EXPECT_TRUE(scale->isChecked());
    moveZ->click();
    EXPECT_FALSE(scale->isChecked());
    EXPECT_TRUE(moveZ->isChecked());
    moveZ->click();  // the one that is down goes up: all four up
    EXPECT_FALSE(moveZ->isChecked());
    EXPECT_FALSE(rotZ->isChecked());

    // A left drag applies the mode that is down, through the panel's mouse handler.
    Params.ViewScale = 8;
    form->DrawPanelMouseMove(Qt::LeftButton, 10, 10);
    EXPECT_FLOAT_EQ(Params.ViewScale, 8);  // no mode down
    scale->click();
    form->DrawPanelMouseMove(Qt::LeftButton, 10, 0);  // 10 pixels up
    EXPECT_NEAR(Params.ViewScale, 8.8, 1e-5);
}

TEST_F(MainWindowTest, RightDragTurnsTheViewWithoutTheMenuAndARightClickOpensIt)
{
    DrawPanel* panel = form->Panel();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(panel->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    };
    Params.ViewScale = 8;
    Params.RotX = Params.RotY = Params.RotZ = 0;
    Params.ShiftZ = 10;
    Params.EndPipe = 50;
    send(QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);  // no button: only remembered
    EXPECT_EQ(Params.ViewScale, 8.0f);
    send(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {100, 80}, Qt::NoButton, Qt::RightButton);  // 20 pixels up
    EXPECT_FALSE(panel->PopupMenu()->isVisible());
    EXPECT_NEAR(Params.ViewScale, 8 * 1.2, 1e-5);
    EXPECT_FLOAT_EQ(Params.ShiftZ, 5);
    EXPECT_FLOAT_EQ(Params.RotY, 10);
    EXPECT_FLOAT_EQ(Params.RotZ, 10);
    send(QEvent::MouseButtonRelease, {100, 80}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(panel->PopupMenu()->isVisible()) << "the drag moved the view";

    send(QEvent::MouseButtonPress, {100, 80}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {100, 80}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(panel->PopupMenu()->isVisible());
    panel->PopupMenu()->close();

    // From the keyboard: Shift+F10 and the menu key.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(panel, &press);
        EXPECT_TRUE(panel->PopupMenu()->isVisible()) << key;
        panel->PopupMenu()->close();
    }
}

TEST_F(MainWindowTest, DeviceFailureIsReportedToTheCaller)
{
    failDevice = true;
    EXPECT_FALSE(form->FormCreate());
    EXPECT_EQ(form->Loop().GetDevice(), nullptr);
}

TEST_F(MainWindowTest, ActivationReadsTheEditorsAndMinimiseStopsEverything)
{
    CreateWithEditors();
    EXPECT_EQ(Params.RPipe, 48.0f);  // start values until the first activation

    form->applicationEventsMainActivate();
    EXPECT_EQ(Params.ParamsActive, 1);
    EXPECT_EQ(Params.RPipe, 24.0f);  // the editors' values
    EXPECT_EQ(Params.NetXYView, 0);
    EXPECT_EQ(Params.BackColor, 0xFFD8D8D8u);
    EXPECT_NEAR(Params.WaveguideDir.x, 0.5860f, 1e-4);

    form->FormActivate();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 1);
    EXPECT_EQ(form->StatusText(0), "Масштаб 8.000");
    EXPECT_EQ(form->StatusText(1), " RotX=-030 RotY=030 RotZ=000 град");

    form->applicationEventsMainMinimize();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 1);  // no frame while minimised
    pipe->findChild<SpinEdit*>("DPipePBSuperSpin")->setValue(100);
    EXPECT_EQ(Params.RPipe, 24.0f);  // and the editors change nothing

    // Restore resumes frames without re-reading the editors; an activation re-reads them
    // and leaves the view angles alone.
    Params.RotX = 55;
    form->applicationEventsMainRestore();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 2);
    EXPECT_EQ(Params.RPipe, 24.0f);
    form->applicationEventsMainActivate();
    EXPECT_EQ(Params.RPipe, 50.0f);
    EXPECT_EQ(Params.RotX, 55.0f);
}

TEST_F(MainWindowTest, BackBufferFollowsThePanelAtOneAndAHalfTimesItsPixels)
{
    CreateWithEditors();
    form->resize(757, 750);
    form->FormActivate();
    form->IdlePass();
    const QSize panel = form->Panel()->size();
    EXPECT_EQ(Device()->BackBufferWidth(), qRound(panel.width() * 1.5));
    EXPECT_EQ(Device()->BackBufferHeight(), qRound(panel.height() * 1.5));
    form->resize(500, 900);
    form->IdlePass();
    EXPECT_EQ(Device()->BackBufferWidth(), qRound(form->Panel()->width() * 1.5));
    EXPECT_EQ(Device()->BackBufferHeight(), qRound(form->Panel()->height() * 1.5));
}

TEST_F(MainWindowTest, WithoutContinuousRedrawOnlyAChangeDrawsAFrame)
{
    CreateWithEditors();
    form->applicationEventsMainActivate();
    form->FormActivate();
    EXPECT_TRUE(Params.ContinuousRedraw);
    form->IdlePass();
    EXPECT_TRUE(form->FramePending()) << "continuously: the next frame follows";

    auto* option = scene->findChild<QCheckBox*>("ContinuousRedrawCheckBox");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "Перерисовывать непрерывно");
    option->setChecked(false);
    EXPECT_FALSE(Params.ContinuousRedraw);
    form->IdlePass();
    const int drawn = Device()->presentCount;
    EXPECT_FALSE(form->FramePending());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Device()->presentCount, drawn) << "idle: no frames";

    // Each change asks for one frame: the wheel, a key, an editor, the mouse with a button.
    const std::function<void()> changes[] = {
        [&] {
            QWheelEvent wheel(QPointF(10, 10), form->Panel()->mapToGlobal(QPointF(10, 10)), {}, {0, 120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(form->Panel(), &wheel);
        },
        [&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            QApplication::sendEvent(form->Panel(), &key);
        },
        [&] { scene->findChild<QCheckBox*>("NetXY_CheckBox")->setChecked(true); },
        [&] { form->DrawPanelMouseMove(Qt::RightButton, 5, 5); },
        [&] { form->Panel()->InitialViewMenu()->trigger(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(form->FramePending());
        form->IdlePass();
        EXPECT_FALSE(form->FramePending());
    }
    EXPECT_EQ(Device()->presentCount, drawn + 5);
    option->setChecked(true);
    EXPECT_TRUE(form->FramePending());
}

TEST_F(MainWindowTest, LostDeviceIsRecreatedAndFramesResume)
{
    CreateWithEditors();
    form->applicationEventsMainActivate();
    form->FormActivate();
    Device()->cooperativeLevel = D3DERR_DEVICELOST;
    EXPECT_TRUE(form->IdlePass());
    Device()->cooperativeLevel = D3DERR_DEVICENOTRESET;
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 1);
    EXPECT_NE(form->Loop().Font, nullptr);  // the overlay font is made again for the new device
}

TEST_F(MainWindowTest, EditorsAreShownByTheirButtons)
{
    CreateWithEditors();
    EXPECT_FALSE(pipe->isVisible());
    EXPECT_FALSE(scene->isVisible());
    form->findChild<QToolButton*>("SpeedButton2")->click();
    EXPECT_TRUE(pipe->isVisible());
    form->findChild<QToolButton*>("SpeedButton3")->click();
    EXPECT_TRUE(scene->isVisible());
    pipe->close();  // closing only hides
    EXPECT_FALSE(pipe->isVisible());
    form->ProjectViewClick();
    EXPECT_TRUE(pipe->isVisible());
}

}  // namespace
