#pragma once
// A design's workshop drawing on one landscape sheet (A3, or A4 when asked): a frame with a
// filing margin (ISO 5457), a title block (ISO 7200) with the project's document data, the
// scale, the sheet, the units and the projection, the notes above it, and the four views of
// DrawingViews.h, each dimensioned and laid out so that no value meets a line or another text.
// The sheet's scale is the largest of the standard ones (ISO 5455) at which the cross-section
// and the view from above fit; the section in the plane of incidence and the hole take their own
// when it differs, written under their title.
#include "SheetItems.h"

#include "model/Params.h"
#include "model/ProjectDocument.h"

#include <string>
#include <vector>

struct SheetOptions {
    PageSize page = PageSize::A3;
    std::string decimalPoint = ".";  // the interface's decimal mark
    std::string sheetNumber = "1/1";  // this sheet of the document's sheets, as the title block says
};

// The strip every page of the design record carries at its foot: the document's number,
// revision and title and the page, "n/N"; an A4 portrait page with nothing else on it.
Sheet RecordPageStrip(const ProjectDocument& document, int page, int pages);
// How much of an A4 page's foot the strip takes, millimetres.
inline constexpr double RecordStripHeight = 22;

// The sheet of the design in `store` after a sounding path calculation.
Sheet MakeDrawingSheet(const Parameters& store, const ProjectDocument& document, const SheetOptions& options = {});

// The standard scales, largest first, as sheet millimetres per millimetre, and how a scale is
// written: "2:1", "1:2,5".
const std::vector<double>& StandardScales();
std::string ScaleText(double scale, const std::string& decimalPoint);

// A value as the drawing writes it: rounded to `maxDecimals`, no trailing zeros, with the mark.
std::string DrawingNumber(double value, int maxDecimals, const std::string& decimalPoint, int* decimals = nullptr);
