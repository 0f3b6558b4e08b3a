#include "MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* AddCommand(QWidget* menu, const MenuEntry& entry)
{
    auto* action = new QAction(entry.text, menu);
    if (entry.name) action->setObjectName(entry.name);
    if (!entry.keys.isEmpty()) {
        action->setShortcut(QKeySequence(entry.keys));
        // The editors are separate windows: the keys work wherever the focus is.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    QObject::connect(action, &QAction::triggered, menu, entry.run);
    menu->addAction(action);
    return action;
}

}  // namespace

BuiltMenus BuildMenus(const std::vector<MenuEntry>& entries, QMenuBar* bar, QMenu* picture)
{
    BuiltMenus built;
    QMap<QString, QMenu*> menus;
    const auto menuOf = [&](const QString& title) -> QWidget* {
        if (title.isEmpty()) return bar;
        QMenu*& menu = menus[title];
        if (!menu) menu = bar->addMenu(title);
        return menu;
    };
    for (const MenuEntry& entry : entries) {
        QWidget* menu = menuOf(entry.menu);
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            if (auto* m = qobject_cast<QMenu*>(menu)) m->addSeparator();
            break;
        case MenuEntry::Kind::Submenu: {
            auto* submenu = new QMenu(entry.text, menu);
            if (entry.name) submenu->setObjectName(entry.name);
            menu->addAction(submenu->menuAction());
            built.submenus.insert(submenu->objectName(), submenu);
            if (entry.fill)
                QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                                 [submenu, fill = entry.fill] { fill(*submenu); });
            action = submenu->menuAction();
            break;
        }
        case MenuEntry::Kind::Command:
            action = AddCommand(menu, entry);
            if (entry.inPicture && picture) AddCommand(picture, entry);
            break;
        }
        if (action && entry.needsProject) built.needingProject << action;
    }
    return built;
}
