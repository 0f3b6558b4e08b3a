#pragma once
// The texts people read, in the language the program runs in. The code that is not Qt's (the
// model, the report, the drawing) writes them in Russian and passes them through translate();
// the window and the command line hand in Qt's translator at start (project/ProgramLanguage.h).
// Without one, or for a text the catalogue lacks, the Russian text stands.
//
// Qt's lupdate finds translate("Context", "text") calls by their name. A table that holds
// texts to be shown later marks each with TRANSLATE_LATER("Context", "text") and translates
// it where it is shown, with the same context.
#include <string>

#define TRANSLATE_LATER(context, text) text

// The translator: the text of source (UTF-8) in context in the program's language, UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* source);

// Installs translator for every later call; nullptr leaves the Russian texts.
void SetTextTranslator(TextTranslator translator);

std::string translate(const char* context, const char* source);
