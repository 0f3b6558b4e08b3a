#include "LanguageMenu.h"

#include "platform/qt/ProgramCaption.h"
#include "project/ProgramLanguage.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

struct LanguageItem {
    const char* name;  // object name
    QString text;
    std::optional<Language> language;  // nothing: the system's
};

// Told in both languages: the user has just chosen the one they read.
const char* const NextStartNote = "Язык интерфейса сменится при следующем запуске программы.\n"
                                  "The interface language will change when the program starts next time.";

}  // namespace

void FillLanguageMenu(QMenu* menu)
{
    const LanguageItem items[] = {
        {"SystemLanguageAction", QCoreApplication::translate("LanguageMenu", "Как в системе"), std::nullopt},
        {"RussianLanguageAction", QStringLiteral("Русский"), Language::Russian},
        {"EnglishLanguageAction", QStringLiteral("English"), Language::English},
    };
    auto* group = new QActionGroup(menu);
    const std::optional<Language> chosen = ChosenLanguage();
    for (const LanguageItem& item : items) {
        QAction* action = menu->addAction(item.text);
        action->setObjectName(item.name);
        action->setCheckable(true);
        action->setChecked(item.language == chosen);
        group->addAction(action);
        const std::optional<Language> language = item.language;
        QObject::connect(action, &QAction::triggered, menu, [menu, language] {
            SetChosenLanguage(language);
            if (StartLanguage(QString()) == AppliedLanguage()) return;
            auto* box = new QMessageBox(QMessageBox::Information, ProgramCaption(), NextStartNote, QMessageBox::Ok,
                                        menu->window());
            box->setObjectName("LanguageNoteBox");
            box->setWindowModality(Qt::NonModal);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->show();
        });
    }
}
