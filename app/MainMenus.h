#pragma once
// The main window's menus as one table: where each entry sits, its text, its keys and what it
// does. The menus are built from it in its order, which also decides the access keys.
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

struct MenuEntry {
    enum class Kind { Command, Submenu, Separator };
    Kind kind = Kind::Command;
    QString menu;  // the menu bar's menu it is in ("Файл"); empty: an entry on the menu bar itself
    QString text;
    QString keys;  // a shortcut that works in every window of the program; empty: none
    const char* name = nullptr;  // object name, for automation and tests
    bool inPicture = false;  // also in the drawing panel's menu, after the panel's own entries
    bool needsProject = false;  // works on the project's editors
    std::function<void()> run;  // for a command
    std::function<void(QMenu&)> fill = {};  // for a submenu whose entries change: fills it each time it opens
};

struct BuiltMenus {
    QList<QAction*> needingProject;  // the entries (and submenus) marked needsProject
    QMap<QString, QMenu*> submenus;  // by object name, for owners that fill them once
};

// Adds the table's entries to the menu bar and, those marked inPicture, to the picture's menu
// (its own action there, so each menu keeps its own access keys).
BuiltMenus BuildMenus(const std::vector<MenuEntry>& entries, QMenuBar* bar, QMenu* picture);
