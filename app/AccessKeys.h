#pragma once
// Access keys (Alt+letter, or the letter in an open menu) for menu entries that have none.
#include <QList>

class QAction;
class QMenu;
class QWidget;

// Gives each action without an access key the first letter of its text that no other action
// of the list uses as its key yet; separators and empty texts are passed over.
void AssignAccessKeys(const QList<QAction*>& actions);

// The same for a menu bar or menu and every menu below it, also for entries added later:
// each menu assigns its keys again whenever it is about to show.
void KeepAccessKeys(QWidget* menuBarOrMenu);
