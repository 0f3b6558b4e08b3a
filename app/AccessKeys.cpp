#include "AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace {

// The character after a single '&' ("&&" is a literal ampersand); a null character if none.
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

}  // namespace

void AssignAccessKeys(const QList<QAction*>& actions)
{
    QSet<QChar> used;
    for (const QAction* action : actions) {
        const QChar key = AccessKey(action->text());
        if (!key.isNull()) used.insert(key);
    }
    for (QAction* action : actions) {
        // A text with an ampersand already has its key, or means the ampersand itself.
        QString text = action->text();
        if (action->isSeparator() || text.isEmpty() || text.contains(u'&')) continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text[i].toLower();
            if (!text[i].isLetter() || used.contains(letter)) continue;
            used.insert(letter);
            action->setText(text.insert(i, u'&'));
            break;
        }
    }
}

void KeepAccessKeys(QWidget* menuBarOrMenu)
{
    AssignAccessKeys(menuBarOrMenu->actions());
    for (QAction* action : menuBarOrMenu->actions()) {
        if (QMenu* menu = action->menu()) KeepAccessKeys(menu);
    }
    if (auto* menu = qobject_cast<QMenu*>(menuBarOrMenu)) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { AssignAccessKeys(menu->actions()); });
    }
}
