#pragma once
// Shrinking a picture by the exact box filter on the processor: each target pixel is the mean of
// the source pixels under its footprint, each weighed by the area it shares with it. The panel
// shows a software renderer's back buffer this way, at a fraction of what the same filter costs
// as a fragment program on that renderer. Plain C++.
#include <cstddef>
#include <cstdint>

// Pixels as OpenGL reads them with GL_RGBA and GL_UNSIGNED_BYTE: bytes red, green, blue, alpha.
struct RgbaRows {
    const std::uint8_t* first = nullptr;  // the first row
    std::ptrdiff_t stride = 0;            // bytes from a row to the next
    int width = 0, height = 0;
};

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
