#include "ProgramLanguage.h"

#include "model/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace {

const QString SettingsKey = QStringLiteral("language");

Language applied = Language::Russian;

std::string TranslateWithQt(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

// Replaces the translator kept in slot by one loaded from name in folder; none when it does not load.
void Install(QPointer<QTranslator>& slot, const QString& name, const QString& folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    slot = translator;
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& code)
{
    if (code == QLatin1String("ru")) return Language::Russian;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

Language LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

Language StartLanguage(const QString& commandLine)
{
    if (const std::optional<Language> given = LanguageNamed(commandLine)) return *given;
    if (const std::optional<Language> chosen = ChosenLanguage()) return *chosen;
    return SystemLanguage();
}

Language SystemLanguage()
{
    // Read now, not from QLocale::system(), which keeps what the environment said when the
    // first application object was made.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        const QString first = value.section(u':', 0, 0);
        if (!first.isEmpty()) return LanguageOfLocale(QLocale(first));
    }
    // No variable says (not a Unix-like system): what the system reports.
    return LanguageOfLocale(QLocale(QLocale::system().uiLanguages().value(0)));
}

std::optional<Language> ChosenLanguage() { return LanguageNamed(QSettings().value(SettingsKey).toString()); }

void SetChosenLanguage(std::optional<Language> language)
{
    if (language)
        QSettings().setValue(SettingsKey, LanguageCode(*language));
    else
        QSettings().remove(SettingsKey);
}

void ApplyLanguage(Language language)
{
    // A translator belongs to the application object it was made with and goes with it: the
    // slots forget it then, whichever object comes next.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qt;

    const bool english = language == Language::English;
    // The program's texts are Russian as written: English comes from its catalogue.
    Install(program, english ? QStringLiteral("chord-transducer_en") : QString(), QStringLiteral(":/i18n"));
    // Qt's own texts are English as written: Russian comes from Qt's catalogue.
    Install(qt, english ? QString() : QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTextTranslator(english ? TranslateWithQt : nullptr);

    QLocale numbers =
        english ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::Russian, QLocale::Russia);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    applied = language;
}

Language AppliedLanguage() { return applied; }
