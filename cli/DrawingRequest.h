#pragma once
// What --drawing asks for, read the same way by the program (SVG, DXF) and by the window module
// (PDF): the format, from --format or else from -o's extension, and the sheet.
#include "BatchForm.h"

#include "model/drawing/DrawingSheet.h"

// "pdf", "svg", "dxf", or what else -o's extension says (the form refuses it).
QString DrawingFormatOf(const CommandRequest& request);
// The page and the interface's decimal mark; after the run's application object is made.
SheetOptions DrawingOptionsOf(const CommandRequest& request);
