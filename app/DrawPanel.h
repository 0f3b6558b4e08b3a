#pragma once
// The drawing panel of the main window. The picture is shown by a native window inside it;
// input stays with the panel: every mouse move is reported, the wheel and the view keys are
// passed on, and the context menu opens when the right button is released without the pointer
// having moved (a right drag turns the view instead), or from the keyboard.
#include "engine/PanelView.h"

#include <QWidget>

class FrameLoop;
class QMenu;
class QAction;

class DrawPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawPanel(QWidget* parent = nullptr);
    QMenu* PopupMenu() const { return popupMenu_; }
    QAction* SaveToFileMenu() const { return saveToFileMenu_; }
    QAction* InitialViewMenu() const { return initialViewMenu_; }

    // Shows the pictures of loop's device, whichever it has now: after every pass of the loop.
    void Follow(FrameLoop& loop) { view_.Follow(loop); }
    // Shows black, before the loop's device goes.
    void Detach() { view_.Detach(); }
    // What the panel shows, read back from OpenGL, in device pixels.
    QImage GrabFramebuffer();

signals:
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void wheelTurned(int angleDelta);
    // A key for the view; true in handled when it was one.
    void viewKey(int key, Qt::KeyboardModifiers modifiers, bool& handled);
    void resized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PopupAt(const QPoint& globalPosition);

    PanelView view_;
    QMenu* popupMenu_;
    QAction* saveToFileMenu_;
    QAction* initialViewMenu_;
    QPoint rightPressAt_;
    bool rightDragged_ = false;
};
