#pragma once
// The colour rule of the editors: a colour from the 16-colour grid, lightened by a brightness
// track bar, becomes a material or the background colour; an opacity track bar becomes an alpha
// value that the drawing applies as a blend factor.
#include "Params.h"

#include "platform/D3DTypes.h"

#include <array>
#include <cstdint>

struct RgbColor {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbColor&) const = default;
};

// The colour grid's colours, four to a row in index order: the first eight and the last eight of
// the twenty fixed colours of the system palette.
extern const std::array<RgbColor, 16> ColorGridPalette;

// Lightens a channel (0..255) towards white: Position 16 (the track bar's maximum) keeps it,
// each step down adds a sixteenth of the way to 255, truncated.
int ApplyBrightness(int c, int position);

// A colour after its brightness track bar.
RgbColor BrightenedColor(RgbColor color, int brightnessPosition);

// A project editor material: the brightened colour as emissive only, everything else zero.
d3d::D3DMATERIAL9 MaterialFromGrid(RgbColor color, int brightnessPosition);
d3d::D3DMATERIAL9 MaterialFromGrid(int colorIndex, int brightnessPosition);  // index into ColorGridPalette

// A scene editor material, written in place: emissive from the colour, white specular, diffuse
// and ambient copied from the emissive, power 1.
void FillSceneMaterialFromGrid(d3d::D3DMATERIAL9& material, RgbColor color, int brightnessPosition);
void FillSceneMaterialFromGrid(d3d::D3DMATERIAL9& material, int colorIndex, int brightnessPosition);

// The opaque background colour, D3DCOLOR_XRGB of the brightened colour.
d3d::D3DCOLOR BackColorFromGrid(RgbColor color, int brightnessPosition);
d3d::D3DCOLOR BackColorFromGrid(int colorIndex, int brightnessPosition);

// Opacity track bar (1..64) to alpha (3..255).
Alpha AlphaFromTrackBar(int position);

// The blend factor that makes an element cover alpha/255 of what lies behind it.
d3d::D3DCOLOR BlendFactorFromAlpha(Alpha alpha);
