#pragma once
// The run's language (project/ProgramLanguage.h) on every application object a binary makes,
// as it is made. The program and its window module each hold their own copy of the language's
// state (the hook of model/Translate.h among it), so each applies the language to the objects
// it makes itself: the program until it hands the run over, the module from then on.
#include <QString>

// From now on each new application object (and the one that exists, if any) gets the language
// commandLine names ("ru", "en"; empty: the settings', else the locale's).
void ApplyLanguageToApplications(const QString& commandLine);

// The run goes to the window module, which applies the language to the objects it makes.
void StopApplyingLanguage();
