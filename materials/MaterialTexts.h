#pragma once
// The shipped materials' names and sources as the user reads them. A material's name is its key
// in the library and in project files and never changes; in English the shipped ones are shown
// by their translation (context "Materials"). Materials of the user's own are shown as typed.
#include <QString>

#include <span>

// The material's name or source (as the library has it) in the program's language.
QString MaterialText(const QString& text);

// Every name and source of data/materials.json, for the translation: a material added to that
// file is added here too (material_library_test checks it).
std::span<const char* const> ShippedMaterialTexts();
