// The editors and the picture from the keyboard: Tab reaches every control of every page,
// Ctrl+Tab and Ctrl+Shift+Tab walk every page (inner tabs too), the colour grid moves its
// cell with the arrows, and F6 gives the picture the focus.
#include "app/DrawPanel.h"
#include "app/MainWindow.h"
#include "editors/ColorGrid.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "tests/support/MainWindowEditors.h"

#include <QApplication>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows the window and makes it the active one, so focus and shortcuts work.
void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The widgets Tab gives the focus to, from the focus widget round to it again.
QSet<QWidget*> TabWalk()
{
    QWidget* start = QApplication::focusWidget();
    QSet<QWidget*> reached{start};
    for (int i = 0; i < 300 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start) break;
        reached << now;
    }
    return reached;
}

TEST(EditorKeyboard, TabReachesEveryEnabledControlOfEveryPage)
{
    Params = Parameters{};
    ProjectEditor pipe(nullptr);
    SceneEditor scene;
    for (InputEditor* editor : {static_cast<InputEditor*>(&pipe), static_cast<InputEditor*>(&scene)}) {
        Activate(*editor);
        const QList<QWidget*> pages = editor->Pages();
        ASSERT_FALSE(pages.isEmpty());
        for (int p = 0; p < pages.size(); ++p) {
            editor->StepPage(1);
            QWidget* page = editor->CurrentPage();
            ASSERT_NE(QApplication::focusWidget(), nullptr) << p;
            const QSet<QWidget*> reached = TabWalk();
            for (const InputEntry& entry : ProjectInputEntries()) {
                QWidget* control = editor->Control(entry.id);
                if (!control || !page->isAncestorOf(control) || !control->isEnabled()) continue;
                bool found = false;
                for (QWidget* w : reached) found = found || w == control || control->isAncestorOf(w);
                EXPECT_TRUE(found) << entry.key << " on page " << p;
            }
        }
        editor->hide();
    }
}

TEST(EditorKeyboard, CtrlTabWalksEveryPageBothWays)
{
    Params = Parameters{};
    ProjectEditor pipe(nullptr);
    Activate(pipe);
    const QList<QWidget*> pages = pipe.Pages();
    ASSERT_EQ(pages.size(), 10);  // Труба, the six inside ПЭП, Отражатель, Допуски, Документ
    const qsizetype start = pages.indexOf(pipe.CurrentPage());
    ASSERT_GE(start, 0);
    for (qsizetype i = 1; i <= pages.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &pipe, Qt::Key_Tab,
                        Qt::ControlModifier);
        EXPECT_EQ(pipe.CurrentPage(), pages[(start + i) % pages.size()]) << i;
        EXPECT_TRUE(pipe.CurrentPage()->isAncestorOf(QApplication::focusWidget())) << i;
    }
    for (qsizetype i = 1; i <= pages.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(pipe.CurrentPage(), pages[((start - i) % pages.size() + pages.size()) % pages.size()]) << i;
    }
}

TEST(EditorKeyboard, ArrowsMoveTheColourGridsCellAndStopAtItsEdges)
{
    ColorGrid grid(5);  // second row, second column
    struct Step {
        Qt::Key key;
        int index;
    };
    const Step steps[] = {{Qt::Key_Left, 4},  {Qt::Key_Left, 4},   {Qt::Key_Up, 0},     {Qt::Key_Up, 0},
                          {Qt::Key_Right, 1}, {Qt::Key_Down, 5},   {Qt::Key_Down, 9},   {Qt::Key_Down, 13},
                          {Qt::Key_Down, 13}, {Qt::Key_Right, 14}, {Qt::Key_Right, 15}, {Qt::Key_Right, 15}};
    for (const Step& step : steps) {
        QTest::keyClick(&grid, step.key);
        EXPECT_EQ(grid.ForegroundIndex(), step.index) << step.key;
    }
    EXPECT_TRUE(grid.focusPolicy() & Qt::TabFocus);
}

TEST(EditorKeyboard, F6GivesThePictureTheFocus)
{
    Params = Parameters{};
    MainWindow form([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
    ASSERT_TRUE(form.Start());
    Activate(form);
    form.menuBar()->setFocus();
    ASSERT_NE(QApplication::focusWidget(), form.Panel());
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), form.Panel());
    EXPECT_TRUE(form.Panel()->focusPolicy() & Qt::TabFocus);
}

}  // namespace
