#pragma once
// A sheet's views as a DXF drawing for CAD (AutoCAD R12, ASCII), written by a small writer of
// our own: the one DXF library Debian ships under a licence that suits this program (dime,
// BSD) is a snapshot from 2011 with no upstream left, and the others (dxflib, libdxfrw) are
// GPL. The geometry is at full size in millimetres in model space, each view beside the one
// before it with its title under it; the dimensions are drawn as their lines, filled arrows
// (SOLID) and their values as text in an anonymous block each, which a DIMENSION entity names
// with what it measures (linear along its line, or angular by three points) and its value as
// the text; all on layer DIMENSIONS; lettering keeps its size on paper at
// the view's scale. The title block's fields follow below the views. Texts are in the code
// page Windows-1251 ($DWGCODEPAGE ANSI_1251), Ø, ° and ± as %%c, %%d and %%p, what the code page
// lacks as \U+XXXX.
#include "model/drawing/SheetItems.h"

#include <string>

std::string WriteSheetDxf(const Sheet& sheet);
