#pragma once
// A sheet as an SVG document at full size (millimetres), written directly: every line, arc and
// arrow as a path, every text as text stretched to the box the layout gave it. A dimension's
// value carries the dimension's name (data-dimension) and its lines are grouped with it, so a
// reader can find what each value states.
#include "model/drawing/SheetItems.h"

#include <string>

std::string WriteSheetSvg(const Sheet& sheet, const std::string& title);
