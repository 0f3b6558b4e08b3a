#pragma once
// Shrinking a picture by the exact box filter on the processor: each target pixel is the mean of
// the source pixels under its footprint, each weighed by the area it shares with it. The panel
// shows a software renderer's back buffer this way, at a fraction of what the same filter costs
// as a fragment program on that renderer. Plain C++.
#include <cstddef>
#include <cstdint>
#include <functional>

// Pixels as OpenGL reads them with GL_RGBA and GL_UNSIGNED_BYTE: bytes red, green, blue, alpha.
// The rows are asked for one at a time, each used up before the next is asked for, in rising
// order but for the last row of one target row, which the next may ask for again: a source can
// keep a band of rows at hand instead of the whole picture.
struct RgbaRows {
    std::function<const std::uint8_t*(int index)> row;
    int width = 0, height = 0;
};
// The most rows under one target row.
int MostRowsAtOnce(int sourceSide, int targetSide);

// Opaque 0xffRRGGBB pixels (a QImage of Format_RGB32).
struct ArgbRows {
    std::uint32_t* first = nullptr;
    std::ptrdiff_t stride = 0;  // pixels from a row to the next
    int width = 0, height = 0;
};

// Source pixels a target pixel spans along one side: exactly 1.5 where the sides are in the
// frame loop's proportion (within the half pixel an odd side leaves over at the far end), else
// their plain ratio.
double BoxFootprint(int sourceSide, int targetSide);

// Fills the target with the box-filtered source, rounded; alpha is left out. The footprints
// start at both pictures' first row and column; one that reaches past the source's edge takes
// the edge pixel again.
void ShrinkBox(const RgbaRows& source, const ArgbRows& target);
