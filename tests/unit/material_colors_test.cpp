#include "model/MaterialColors.h"

#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(const D3DCOLORVALUE& actual, const D3DCOLORVALUE& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, Tolerance) << what << ".r";
    EXPECT_NEAR(actual.g, expected.g, Tolerance) << what << ".g";
    EXPECT_NEAR(actual.b, expected.b, Tolerance) << what << ".b";
    EXPECT_NEAR(actual.a, expected.a, Tolerance) << what << ".a";
}

TEST(MaterialColorsTest, BrightnessMovesAChannelTowardsWhiteInSixteenthsTruncated)
{
    struct Case {
        int channel;
        std::vector<int> byPosition;  // Positions 1..16
    };
    const std::vector<Case> cases = {
        {0, {240, 224, 208, 192, 176, 160, 144, 128, 112, 96, 80, 64, 48, 32, 16, 0}},
        {255, std::vector<int>(16, 255)},
        // (255 - 128) * Position / 16 truncates: 7, 15, 23, ... 119, 127.
        {128, {248, 240, 232, 224, 216, 208, 200, 192, 184, 176, 168, 160, 152, 144, 136, 128}},
        {192, {252, 248, 244, 240, 236, 232, 228, 224, 220, 216, 212, 208, 204, 200, 196, 192}},
    };
    for (const Case& c : cases)
        for (int position = 1; position <= 16; ++position)
            EXPECT_EQ(ApplyBrightness(c.channel, position), c.byPosition[position - 1])
                << "channel " << c.channel << " at Position " << position;
}

TEST(MaterialColorsTest, FullBrightnessKeepsEveryPaletteColourAndWhiteStaysWhite)
{
    for (size_t i = 0; i < ColorGridPalette.size(); ++i)
        EXPECT_EQ(BrightenedColor(ColorGridPalette[i], 16), ColorGridPalette[i]) << "index " << i;
    for (int position = 1; position <= 16; ++position) {
        const D3DMATERIAL9 m = MaterialFromGrid(15, position);
        EXPECT_EQ(m.Emissive, (D3DCOLORVALUE{1, 1, 1, 1})) << "Position " << position;
    }
}

TEST(MaterialColorsTest, ProjectEditorDefaults)
{
    struct Case {
        const char* target;
        int colorIndex;
        int brightness;
        D3DCOLORVALUE emissive;
    };
    const std::vector<Case> cases = {
        {"PipeMaterial", 7, 16, {0.7529f, 0.7529f, 0.7529f, 1}}, {"AcoustLineMaterial", 12, 16, {0, 0, 1, 1}},
        {"WMaterial", 8, 16, {0.5020f, 0.5020f, 0.5020f, 1}},    {"PEPMaterial", 11, 16, {1, 1, 0, 1}},
        {"ReflMaterial", 8, 16, {0.5020f, 0.5020f, 0.5020f, 1}}, {"ScMaterial", 8, 16, {0.5020f, 0.5020f, 0.5020f, 1}},
        {"UMaterial", 8, 16, {0.5020f, 0.5020f, 0.5020f, 1}},
    };
    for (const Case& c : cases) {
        const D3DMATERIAL9 m = MaterialFromGrid(c.colorIndex, c.brightness);
        ExpectNear(m.Emissive, c.emissive, c.target);
        EXPECT_EQ(m.Specular, D3DCOLORVALUE{}) << c.target;
        EXPECT_EQ(m.Diffuse, D3DCOLORVALUE{}) << c.target;
        EXPECT_EQ(m.Ambient, D3DCOLORVALUE{}) << c.target;
        EXPECT_EQ(m.Power, 0.0f) << c.target;
    }
    // A colour given directly follows the same rule: black at Position 8 is mid grey.
    ExpectNear(MaterialFromGrid(RgbColor{0, 0, 0}, 8).Emissive, {0.5020f, 0.5020f, 0.5020f, 1}, "black at 8");
}

TEST(MaterialColorsTest, SceneEditorDefaultsAreFilledInPlace)
{
    struct Case {
        const char* target;
        int colorIndex;
        int brightness;
        D3DCOLORVALUE emissive;
    };
    const std::vector<Case> cases = {
        {"AxesMaterial", 1, 16, {0.5020f, 0, 0, 1}},
        {"NetMaterial", 6, 10, {0.3765f, 0.6902f, 0.6902f, 1}},  // channels 96, 176, 176
    };
    for (const Case& c : cases) {
        // Whatever the material held before is overwritten.
        D3DMATERIAL9 m;
        m.Diffuse = m.Ambient = m.Specular = m.Emissive = {0.25f, 0.5f, 0.75f, 0.125f};
        m.Power = 7.0f;
        FillSceneMaterialFromGrid(m, c.colorIndex, c.brightness);
        ExpectNear(m.Emissive, c.emissive, c.target);
        EXPECT_EQ(m.Diffuse, m.Emissive) << c.target;
        EXPECT_EQ(m.Ambient, m.Emissive) << c.target;
        EXPECT_EQ(m.Specular, (D3DCOLORVALUE{1, 1, 1, 1})) << c.target;
        EXPECT_EQ(m.Power, 1.0f) << c.target;
    }
}

TEST(MaterialColorsTest, BackgroundIsTheOpaqueBrightenedColour)
{
    EXPECT_EQ(BackColorFromGrid(7, 10), 0xFFD8D8D8u);
    EXPECT_EQ(BackColorFromGrid(9, 16), 0xFFFF0000u);
    EXPECT_EQ(BackColorFromGrid(RgbColor{0, 128, 255}, 1), 0xFFF0F8FFu);
}

TEST(MaterialColorsTest, OpacityTrackBarToAlphaAndBlendFactor)
{
    struct Case {
        int position;
        Alpha alpha;
        D3DCOLOR blendFactor;
    };
    const std::vector<Case> cases = {
        {1, 3, 0x03030303u},
        {10, 39, 0x27272727u},
        {32, 127, 0x7F7F7F7Fu},
        {64, 255, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlphaFromTrackBar(c.position), c.alpha) << "Position " << c.position;
        EXPECT_EQ(BlendFactorFromAlpha(c.alpha), c.blendFactor) << "alpha " << c.alpha;
    }
}

}  // namespace
