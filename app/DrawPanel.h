#pragma once
// The drawing panel of the main window: shows the back buffer, reports every mouse move
// and opens its context menu when the right button is released (also after a drag).
#include "platform/gl/BackBufferView.h"
#include "platform/gl/GLDevice.h"

class QMenu;
class QAction;

class DrawPanel : public BackBufferView {
    Q_OBJECT
public:
    explicit DrawPanel(QWidget* parent = nullptr);
    QMenu* PopupMenu() const { return popupMenu_; }
    QAction* SaveToFileMenu() const { return saveToFileMenu_; }

signals:
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* popupMenu_;
    QAction* saveToFileMenu_;
};
