#pragma once
// The views --render draws, by name: the project's own, or one of the scene editor's presets.
#include "model/PresetViews.h"

#include <QString>

#include <optional>

// The preset a view name means, by its English name or the button's caption (Russian, or in the
// program's language); null for the project's own view ("project" or no name), nothing for a
// name that is no view.
std::optional<const PresetView*> PresetNamed(const QString& name);

// The presets' English names, "top, bottom, ...", for messages and the help.
QString PresetNames();
