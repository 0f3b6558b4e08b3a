#pragma once
// The shipped materials' names and sources as the user reads them. A material's name is its key
// in the library and in project files and never changes; in English the shipped ones are shown
// by their translation (context "Materials"). Materials of the user's own are shown as typed.
#include "MaterialLibrary.h"

#include <QString>

#include <optional>
#include <span>

// The material's name or source (as the library has it) in the program's language.
QString MaterialText(const QString& text);

// One of the material's speed coefficients with the temperatures it holds for, in the locale's
// numbers: "-0,64 м/с/К (20 °C, от 12 до 70 °C)", or "нет данных" when it is not known.
QString PerKelvinText(const SoundMaterial& material, std::optional<double> perKelvin);

// Every name and source (of the speeds and of their coefficients) of data/materials.json, for the translation: a material added to that
// file is added here too (material_library_test checks it).
std::span<const char* const> ShippedMaterialTexts();
