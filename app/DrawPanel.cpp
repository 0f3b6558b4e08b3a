#include "DrawPanel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

DrawPanel::DrawPanel(QWidget* parent) : BackBufferView(parent)
{
    setObjectName("DrawPanel");
    setMouseTracking(true);  // the last pointer position is kept on every move
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("PopupMenu");
    saveToFileMenu_ = popupMenu_->addAction("Сохранить в файл");
    saveToFileMenu_->setObjectName("SaveToFileMenu");
}

void DrawPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(event->buttons(), p.x(), p.y());
}

void DrawPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) popupMenu_->popup(event->globalPosition().toPoint());
}

void DrawPanel::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu belongs to the right button's release, after a possible drag; a menu asked
    // for from the keyboard opens at once.
    if (event->reason() == QContextMenuEvent::Keyboard) popupMenu_->popup(event->globalPos());
    event->accept();
}
