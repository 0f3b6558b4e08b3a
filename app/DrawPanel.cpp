#include "DrawPanel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

DrawPanel::DrawPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("DrawPanel");
    setMouseTracking(true);  // the last pointer position is kept on every move
    setFocusPolicy(Qt::StrongFocus);
    // The window under the pointer takes no input, so the panel gets it as a plain widget.
    QWidget* container = QWidget::createWindowContainer(view_.Window(), this);
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    container->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("PopupMenu");
    saveToFileMenu_ = popupMenu_->addAction(tr("&Сохранить в файл"));
    saveToFileMenu_->setObjectName("SaveToFileMenu");
    initialViewMenu_ = popupMenu_->addAction(tr("&Исходный вид"));
    initialViewMenu_->setObjectName("InitialViewMenu");
    initialViewMenu_->setShortcut(Qt::Key_Home);
    initialViewMenu_->setShortcutContext(Qt::WidgetShortcut);  // the key itself reaches the panel
}

QImage DrawPanel::GrabFramebuffer() { return view_.Grab(); }

void DrawPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        rightPressAt_ = event->position().toPoint();
        rightDragged_ = false;
    }
}

void DrawPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons().testFlag(Qt::RightButton) && p != rightPressAt_) rightDragged_ = true;
    emit mouseMoved(event->buttons(), p.x(), p.y());
}

void DrawPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A right drag has turned the view; only a right click asks for the menu.
    if (event->button() == Qt::RightButton && !rightDragged_) PopupAt(event->globalPosition().toPoint());
}

void DrawPanel::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(event->angleDelta().y());
    event->accept();
}

void DrawPanel::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        PopupAt(mapToGlobal(rect().center()));
        return;
    }
    bool handled = false;
    emit viewKey(event->key(), event->modifiers(), handled);
    if (!handled) QWidget::keyPressEvent(event);
}

void DrawPanel::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu belongs to the right button's release, after a possible drag; a menu asked
    // for from the keyboard opens at once, in the middle of the picture.
    if (event->reason() == QContextMenuEvent::Keyboard) PopupAt(mapToGlobal(rect().center()));
    event->accept();
}

void DrawPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void DrawPanel::PopupAt(const QPoint& globalPosition)
{
    if (!popupMenu_->isVisible()) popupMenu_->popup(globalPosition);
}
