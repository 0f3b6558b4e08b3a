#pragma once
// A sheet painted on any QPainter (the PDF writer, the preview's widget, a picture): the
// painter's device in its own units, `unitsPerMillimetre` of them to a millimetre, the sheet's
// upper left corner at the painter's origin. Texts are stretched to the boxes the layout gave
// them, whatever the face has for widths.
#include "model/drawing/SheetItems.h"

class QPainter;

void PaintSheet(QPainter& painter, const Sheet& sheet, double unitsPerMillimetre);
