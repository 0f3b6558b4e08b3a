#pragma once
// How the writers draw a sheet's strokes and letters, so that the PDF, the SVG and the preview
// look alike: widths after ISO 128-20 (thick 0.5, thin 0.25, the frame 0.7 mm) and dash
// patterns in millimetres.
#include "model/drawing/SheetItems.h"

#include <vector>

double StrokeWidth(Stroke stroke);
// Dashes and gaps, millimetres; empty for a continuous line.
std::vector<double> StrokeDashes(Stroke stroke);

// The lettering's face and its size: a text of capital height h is set at h / CapitalPerEm.
inline constexpr const char* SheetFontFamily = "Liberation Sans";
inline constexpr double CapitalPerEm = 0.716;
