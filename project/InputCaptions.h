#pragma once
// Each input's caption as its editor shows it ("Длина хорды", "Цвет (Труба)"): what loading
// notes name a field by, in the window and on the command line alike. A widget test holds the
// table to the editors' own names.
#include "model/ProjectInputs.h"

#include <QString>

#include <string_view>

// In the program's language.
QString InputCaption(Input input);

// A document field's caption (DocumentFields' key), as the page "Документ" shows it.
QString DocumentCaption(std::string_view key);
