#pragma once
// The language of the program's texts: Russian, in which they are written, or English from the
// catalogue built into the program. It is chosen once, before the application object exists: the
// command line's --lang, else the user's choice in the settings, else the locale (Russian for
// "ru", English for any other). The window applies a new choice at its next start.
#include <QLocale>
#include <QString>

#include <optional>

enum class Language { Russian, English };

// "ru" and "en" (the command line's and the settings' spelling); nothing for any other.
std::optional<Language> LanguageNamed(const QString& code);
QString LanguageCode(Language language);

// Russian for a Russian locale, English otherwise.
Language LanguageOfLocale(const QLocale& locale);

// The language a run uses: commandLine ("ru", "en" or empty), else the settings' choice, else
// the first of the user's languages (LANGUAGE, else the message locale).
Language StartLanguage(const QString& commandLine);

// The first of the user's languages, as the environment says it at the call: the first
// entry of LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG; the system's when none is set.
Language SystemLanguage();

// The user's choice in the settings; nothing: follow the locale.
std::optional<Language> ChosenLanguage();
void SetChosenLanguage(std::optional<Language> language);

// Sets the language of the running application object: the program's catalogue, Qt's own
// (its dialogs and buttons), the translator of the code outside Qt (model/Translate.h) and
// the numbers' locale ("." for English, "," for Russian, no group separators). Needs an
// application object; call it again for each new one.
void ApplyLanguage(Language language);

// The language last applied; Russian before any.
Language AppliedLanguage();
