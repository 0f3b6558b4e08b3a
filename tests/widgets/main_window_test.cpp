// The main window on a recording device: its texts, and when frames are drawn and the
// editors are read (activation, minimise, restore), driven through the window's handlers.
#include "app/DetailsWindow.h"
#include "app/DrawPanel.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "app/StatusTexts.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "platform/qt/ProgramCaption.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/MainWindowEditors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace d3d;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<MainWindow>([this] {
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
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);
    }

    bool failDevice = false;
    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
};

TEST_F(MainWindowTest, TextsOfTheWindow)
{
    // "[*]" is where Qt shows the unsaved-changes mark; nothing is open or changed yet.
    EXPECT_EQ(form->windowTitle(), "Расчет хордового преобразователя (DirectX 9)[*]");
    EXPECT_FALSE(form->isWindowModified());
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        bool checkable;
    } buttons[] = {
        {"SpeedButton3", "Сцена", "Редактор сцены: оси, фон, сетки и виды", false},
        {"SpeedButton2", "Проект", "Редактор проекта: труба, ПЭП и отражатель", false},
        {"DetailsButton", "Детали", "Углы, точки и направления пути звука", false},
        {"SensitivityButton", "Чувствительность", "Промах луча при других скоростях звука", false},
        {"ToleranceButton", "Допуски", "Работает ли проект во всём диапазоне температур при допусках изготовления",
         false},
        {"AcousticsButton", "Акустика", "Волны в трубе, энергия через границу и пучок", false},
        {"ScaleSpeedButton", "", "Масштаб: тяните мышью вверх и вниз", true},
        {"MoveZSpeedButton", "Сдвиг Z", "Сдвиг вдоль оси трубы (Z): тяните мышью", true},
        {"RotateXY_SpeedButton", "X,Y", "Поворот вокруг осей X и Y: тяните мышью", true},
        {"RotateZ_SpeedButton", " Z", "Поворот вокруг оси Z: тяните мышью", true},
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
    EXPECT_EQ(menus,
              (QStringList{"Файл", "Правка", "Проект", "Сцена", "Детали", "Чувствительность", "Допуски", "Акустика",
                           "Подобрать...", "Язык / Language", "Справка"}));
    QStringList fileEntries;
    for (QAction* a : form->menuBar()->actions().front()->menu()->actions())
        if (!a->isSeparator()) fileEntries << QString(a->text()).remove(u'&') + " " + a->shortcut().toString();
    EXPECT_EQ(fileEntries,
              (QStringList{"Новый проект Ctrl+N", "Загрузить проект... Ctrl+O", "Сохранить проект Ctrl+S",
                           "Сохранить проект как... Ctrl+Shift+S", "Последние проекты ", "Экспорт в STEP... ",
                           "Экспорт сцены в glTF... ", "Отчёт в PDF... ", "Чертёж... ", "Выход Ctrl+Q"}));
    QStringList editEntries;
    for (QAction* a : form->menuBar()->actions().at(1)->menu()->actions()) {
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts()) keys << k.toString();
        editEntries << QString(a->text()).remove(u'&') + " " + keys.join(", ");
    }
    EXPECT_EQ(editEntries, (QStringList{"Отменить Ctrl+Z", "Повторить Ctrl+Shift+Z, Ctrl+Y"}));

    EXPECT_EQ(form->Panel()->SaveToFileMenu()->text(), "&Сохранить в файл");
    EXPECT_EQ(form->Panel()->InitialViewMenu()->text(), "&Исходный вид");
    // Every menu entry has its own access key within its menu, the panel's menu included.
    QList<QList<QAction*>> entryLists{form->Panel()->PopupMenu()->actions()};
    for (QAction* menu : form->menuBar()->actions())
        entryLists << (menu->menu() ? menu->menu()->actions() : QList<QAction*>{menu});
    for (const QList<QAction*>& entries : entryLists) {
        QSet<QChar> keys;
        for (QAction* a : entries) {
            if (a->isSeparator()) continue;
            const qsizetype amp = a->text().indexOf(u'&');
            ASSERT_GE(amp, 0) << a->text().toStdString();
            EXPECT_FALSE(keys.contains(a->text()[amp + 1].toLower())) << a->text().toStdString();
            keys.insert(a->text()[amp + 1].toLower());
        }
    }
    QStringList popupEntries;
    for (QAction* a : form->Panel()->PopupMenu()->actions())
        if (!a->isSeparator()) popupEntries << QString(a->text()).remove(u'&');
    EXPECT_EQ(popupEntries,
              (QStringList{"Сохранить в файл", "Исходный вид", "Экспорт в STEP...", "Экспорт сцены в glTF..."}));
    const int widths[4] = {100, 200, 150, 50};
    const char* texts[4] = {"Масштаб 1.000", "RotX=200 RotY=200 RotZ=200 гон", "", "FPS= xx"};
    const QList<StatusPanel*> panels = form->statusBar()->findChildren<StatusPanel*>();
    ASSERT_EQ(panels.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->StatusText(i), QString(texts[i]));
        EXPECT_GE(panels[i]->sizeHint().width(), widths[i]);
    }
}

TEST_F(MainWindowTest, NoContextMenuHidesTheToolbar)
{
    form->show();
    for (QWidget* target : {static_cast<QWidget*>(form->menuBar()), form->findChild<QWidget*>("Panel1"),
                            static_cast<QWidget*>(form->statusBar())}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << target->objectName().toStdString();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    EXPECT_TRUE(form->findChild<QWidget*>("Panel1")->isVisible());
}

TEST_F(MainWindowTest, StatusPanelsHoldTheirLongestTextsAndElideWhenTheWindowIsNarrow)
{
    CreateWithEditors();
    form->show();
    form->OnApplicationActive();
    form->OnActivated();
    const QList<StatusPanel*> panels = form->statusBar()->findChildren<StatusPanel*>();
    ASSERT_EQ(panels.size(), 4);
    auto layOut = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        form->layout()->activate();
        form->statusBar()->layout()->activate();
    };
    auto geometries = [&] {
        QList<QRect> g;
        for (StatusPanel* panel : panels) g << panel->geometry();
        return g;
    };
    form->IdlePass();
    layOut();
    const QList<QRect> before = geometries();

    // Every number at its longest: the panels neither move nor cut their texts.
    Params.ViewScale = 100;
    Params.RotX = Params.RotY = Params.RotZ = -200;
    Params.ShiftY = -500;
    Params.ShiftZ = 2000;
    form->IdlePass();
    layOut();
    EXPECT_EQ(geometries(), before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panels[i]->ShownText(), panels[i]->text()) << i;
    EXPECT_EQ(form->StatusText(2), " ShiftY=-500.000 мм ShiftZ=2000.000 мм");
    panels[3]->setText(WidestStatusText(3));
    EXPECT_EQ(panels[3]->ShownText(), panels[3]->text());

    // A narrow window shortens the texts; the panels stay side by side inside the bar.
    form->resize(260, form->height());
    layOut();
    const QList<QRect> narrow = geometries();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(form->statusBar()->rect().contains(narrow[i])) << i;
        if (i > 0) {
            EXPECT_GT(narrow[i].left(), narrow[i - 1].right()) << i;
        }
    }
    EXPECT_TRUE(panels[1]->ShownText().endsWith(QChar(0x2026))) << panels[1]->ShownText().toStdString();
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
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(panel, &press);
        EXPECT_TRUE(panel->PopupMenu()->isVisible()) << key;
        panel->PopupMenu()->close();
    }
}

TEST_F(MainWindowTest, DeviceFailureIsReportedToTheCaller)
{
    failDevice = true;
    EXPECT_FALSE(form->Start());
    EXPECT_EQ(form->Loop().GetDevice(), nullptr);
}

TEST_F(MainWindowTest, ActivationReadsTheEditorsAndMinimiseStopsEverything)
{
    CreateWithEditors();
    EXPECT_EQ(Params.RPipe, 48.0f);  // start values until the first activation

    form->OnApplicationActive();
    EXPECT_TRUE(form->EditorsDriveStore());
    EXPECT_EQ(Params.RPipe, 24.0f);  // the editors' values
    EXPECT_EQ(Params.NetXYView, 0);
    EXPECT_EQ(Params.BackColor, 0xFFD8D8D8u);
    EXPECT_NEAR(Params.WaveguideDir.x, 0.5860f, 1e-4);

    form->OnActivated();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 1);
    EXPECT_EQ(form->StatusText(0), "Масштаб 8.000");
    EXPECT_EQ(form->StatusText(1), " RotX=-030 RotY=030 RotZ=000 гон");

    form->OnMinimized();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 1);  // no frame while minimised
    pipe->findChild<SpinEdit*>("DPipePBSuperSpin")->setValue(100);
    EXPECT_EQ(Params.RPipe, 24.0f);  // and the editors change nothing

    // Restore resumes frames and re-reads both editors, so the picture matches them again;
    // the view angles are left alone.
    Params.RotX = 55;
    scene->findChild<QCheckBox*>("NetXY_CheckBox")->setChecked(true);
    form->OnRestored();
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Device()->presentCount, 2);
    EXPECT_EQ(Params.RPipe, 50.0f);
    EXPECT_EQ(Params.NetXYView, 1);
    EXPECT_EQ(Params.RotX, 55.0f);
}

TEST_F(MainWindowTest, BackBufferFollowsThePanelAtOneAndAHalfTimesItsPixels)
{
    CreateWithEditors();
    form->resize(757, 750);
    form->OnActivated();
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
    form->OnApplicationActive();
    form->OnActivated();
    EXPECT_TRUE(scene->ContinuousRedraw());
    form->IdlePass();
    EXPECT_TRUE(form->FramePending()) << "continuously: the next frame follows";

    auto* option = scene->findChild<QCheckBox*>("ContinuousRedrawCheckBox");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "Перерисовывать непрерывно");
    option->setChecked(false);
    EXPECT_FALSE(scene->ContinuousRedraw());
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

TEST_F(MainWindowTest, OpenEditorsAreMinimisedAndRestoredWithTheMainWindow)
{
    CreateWithEditors();
    EXPECT_EQ(pipe->parentWidget(), form.get());
    EXPECT_EQ(scene->parentWidget(), form.get());
    EXPECT_TRUE(pipe->isWindow());
    form->show();
    form->OnApplicationActive();
    form->ShowProjectEditor();
    form->ShowDetails();
    ASSERT_TRUE(pipe->isVisible());
    ASSERT_TRUE(form->Details()->isVisible());

    form->showMinimized();
    EXPECT_FALSE(form->Details()->isVisible());
    EXPECT_FALSE(form->EditorsDriveStore());
    EXPECT_FALSE(pipe->isVisible());
    EXPECT_FALSE(scene->isVisible());
    pipe->findChild<QCheckBox*>("WView_CheckBox")->setChecked(false);
    EXPECT_EQ(Params.WView, 1);

    form->showNormal();
    EXPECT_TRUE(pipe->isVisible());
    EXPECT_TRUE(form->Details()->isVisible());
    EXPECT_FALSE(scene->isVisible());  // it was closed before
    EXPECT_EQ(Params.WView, 0);  // the hidden waveguide is not drawn
}

TEST_F(MainWindowTest, MessageBoxesCarryTheProgramsCaption)
{
    CreateWithEditors();
    form->setWindowTitle("NoName.bmp  1");  // the caption after a picture save
    const std::function<void()> reports[] = {
        [&] {
            form->Loop().reportError("a drawing step failed");
            QCoreApplication::sendPostedEvents();  // the box opens once the frame has returned
        },
        [&] { pipe->Messages->Error("Не удалось загрузить текстуру"); },
    };
    for (const auto& report : reports) {
        // A timer, not a posted call: it fires only inside the box's own event loop.
        QString title;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                box->accept();
            }
        });
        closer.start(0);
        report();
        closer.stop();
        EXPECT_EQ(title, ProgramCaption());
    }
}

// A failed frame is told once the frame has returned; failures while that message waits are
// not stacked on it.
TEST_F(MainWindowTest, AFailedFrameIsToldAfterTheFrameAndNotStacked)
{
    CreateWithEditors();
    const auto messages = std::make_shared<FakeMessages>();
    form->SetMessages(messages);
    form->Loop().reportError("first");
    form->Loop().reportError("second");
    EXPECT_TRUE(messages->errors.empty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(messages->errors, std::vector<QString>{"first"});
    form->Loop().reportError("third");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(messages->errors, (std::vector<QString>{"first", "third"}));
}

TEST_F(MainWindowTest, LostDeviceIsRecreatedAndFramesResume)
{
    CreateWithEditors();
    form->OnApplicationActive();
    form->OnActivated();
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
    form->ShowProjectEditor();
    EXPECT_TRUE(pipe->isVisible());
}

}  // namespace
