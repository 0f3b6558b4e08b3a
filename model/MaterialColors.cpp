#include "MaterialColors.h"

#include <cassert>

using namespace d3d;

const std::array<RgbColor, 16> ColorGridPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

namespace {

RgbColor PaletteColor(int colorIndex)
{
    assert(colorIndex >= 0 && colorIndex < static_cast<int>(ColorGridPalette.size()));
    return ColorGridPalette[static_cast<size_t>(colorIndex)];
}

float Channel(uint8_t c) { return static_cast<float>(c) / 255.0f; }

D3DCOLORVALUE OpaqueColorValue(RgbColor c) { return D3DCOLORVALUE{Channel(c.r), Channel(c.g), Channel(c.b), 1.0f}; }

}  // namespace

int ApplyBrightness(int c, int position) { return 255 - (((255 - c) * position) >> 4); }

RgbColor BrightenedColor(RgbColor color, int brightnessPosition)
{
    return RgbColor{static_cast<uint8_t>(ApplyBrightness(color.r, brightnessPosition)),
                    static_cast<uint8_t>(ApplyBrightness(color.g, brightnessPosition)),
                    static_cast<uint8_t>(ApplyBrightness(color.b, brightnessPosition))};
}

D3DMATERIAL9 MaterialFromGrid(RgbColor color, int brightnessPosition)
{
    D3DMATERIAL9 material;  // specular, diffuse, ambient and power stay zero
    material.Emissive = OpaqueColorValue(BrightenedColor(color, brightnessPosition));
    return material;
}

D3DMATERIAL9 MaterialFromGrid(int colorIndex, int brightnessPosition)
{
    return MaterialFromGrid(PaletteColor(colorIndex), brightnessPosition);
}

void FillSceneMaterialFromGrid(D3DMATERIAL9& material, RgbColor color, int brightnessPosition)
{
    material.Emissive = OpaqueColorValue(BrightenedColor(color, brightnessPosition));
    material.Specular = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    material.Diffuse = material.Emissive;
    material.Ambient = material.Emissive;
    material.Power = 1.0f;
}

void FillSceneMaterialFromGrid(D3DMATERIAL9& material, int colorIndex, int brightnessPosition)
{
    FillSceneMaterialFromGrid(material, PaletteColor(colorIndex), brightnessPosition);
}

D3DCOLOR BackColorFromGrid(RgbColor color, int brightnessPosition)
{
    const RgbColor c = BrightenedColor(color, brightnessPosition);
    return D3DCOLOR_XRGB(c.r, c.g, c.b);
}

D3DCOLOR BackColorFromGrid(int colorIndex, int brightnessPosition)
{
    return BackColorFromGrid(PaletteColor(colorIndex), brightnessPosition);
}

Alpha AlphaFromTrackBar(int position) { return position * 4 - 1; }

D3DCOLOR BlendFactorFromAlpha(Alpha alpha)
{
    const auto a = static_cast<uint32_t>(alpha);
    return D3DCOLOR_ARGB(a, a, a, a);
}
