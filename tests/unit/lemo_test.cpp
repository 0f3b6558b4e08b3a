/*
 * Draws the nut, one connector and the connector pair into a recording device, then checks the
 * recorded draws instead of pixels. Draws are picked out by their index in device.draws, so the
 * order of drawing is part of what is tested. The nut is checked alone first, and the connector
 * test then skips its nine draws to reach the steps behind it. The last tests draw the pair from
 * Params and check its placement and its independence from the housing settings.
 */
#include "draw/LemoConnectors.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/SceneRecorder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

// Converts the radians of atan2 to degrees.
constexpr float Degrees = 180.0f / 3.14159265f;

// GoogleTest builds a new fixture for each test, so the defaults are applied again before each
// body runs and a test sets only the parameters it is about.
struct LemoFixture : ::testing::Test, SceneRecorder {
    LemoFixture() { ApplyEditorDefaults(Params); }
};

// ---- hexagonal nut ----

// Faces in grey with black outlines: bottom, top, side walls, vertical edges.
TEST_F(LemoFixture, HexNutDrawsFacesAndOutlinesInOrder)
{
    // The axis has length 2 on purpose: the thickness must still be 1.5, putting the top at z = 3
    // - 1.5 = 1.5, and the expected normal is the unit vector (0, 0, -1).
    DrawHexNut(dev(), buf(), 1, 2, 3, 0, 0, -2, 5, 1.5f);

    // Each face is a fan of centre plus seven rim points, so its outline starts one vertex later
    // (1 and 21) to skip the centre. The walls and the vertical edges share the vertices from 40:
    // the strip of 12 triangles reads 14 of them, the 8 separate lines read 16.
    const struct {
        const D3DMATERIAL9* material;
        uint32_t cull;
        D3DPRIMITIVETYPE type;
        uint32_t start, count;
    } expected[] = {
        {&MatGrey70, D3DCULL_CW, D3DPT_TRIANGLEFAN, 0, 6},     {&MatGrey70, D3DCULL_CCW, D3DPT_TRIANGLEFAN, 0, 6},
        {&MatBlack, D3DCULL_NONE, D3DPT_LINESTRIP, 1, 6},      {&MatGrey70, D3DCULL_CW, D3DPT_TRIANGLEFAN, 20, 6},
        {&MatGrey70, D3DCULL_CCW, D3DPT_TRIANGLEFAN, 20, 6},   {&MatBlack, D3DCULL_NONE, D3DPT_LINESTRIP, 21, 6},
        {&MatGrey70, D3DCULL_CW, D3DPT_TRIANGLESTRIP, 40, 12}, {&MatGrey70, D3DCULL_CCW, D3DPT_TRIANGLESTRIP, 40, 12},
        {&MatBlack, D3DCULL_NONE, D3DPT_LINELIST, 40, 8},
    };
    ASSERT_EQ(device.draws.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(k);
        const RecordedDraw& d = device.draws[k];
        EXPECT_EQ(d.material, *expected[k].material);
        EXPECT_EQ(d.cullMode, expected[k].cull);
        EXPECT_EQ(d.type, expected[k].type);
        EXPECT_EQ(d.startVertex, expected[k].start);
        EXPECT_EQ(d.primitiveCount, expected[k].count);
        for (const auto& v : d.vertices) EXPECT_EQ(Normal(v), (Vector3{0, 0, -1}));  // every vertex: the axis
    }

    // Bottom face at z = 3, top face 1.5 further along the axis; corners 5 from the axis.
    const Vector3 centre{1, 2, 3};
    // Recorded vertices begin at the draw's own start vertex, so index 0 of either fan is its
    // centre.
    EXPECT_EQ(Pos(device.draws[0].vertices[0]), centre);
    EXPECT_EQ(Pos(device.draws[3].vertices[0]), (Vector3{1, 2, 1.5f}));
    for (int face = 0; face < 2; ++face) {
        const auto& outline = device.draws[face == 0 ? 2 : 5].vertices;
        ASSERT_EQ(outline.size(), 7u);
        EXPECT_TRUE(Length(Sub(Pos(outline.front()), Pos(outline.back()))) < 1e-4f);  // closed
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_FLOAT_EQ(outline[i].z, face == 0 ? 3.0f : 1.5f);
            EXPECT_NEAR(std::hypot(outline[i].x - 1, outline[i].y - 2), 5.0f, 1e-4f);
            // A regular hexagon's side equals its corner radius, so steps of 5 at radius 5 mean
            // corners 60 degrees apart.
            if (i > 0) {
                EXPECT_NEAR(Length(Sub(Pos(outline[i]), Pos(outline[i - 1]))), 5.0f, 1e-4f);  // regular hexagon
            }
        }
    }
    // Vertical edges: eight bottom-to-top pairs, the last two repeating the first two.
    const auto& edges = device.draws[8].vertices;
    ASSERT_EQ(edges.size(), 16u);
    for (int e = 0; e < 8; ++e) {
        EXPECT_NEAR(edges[2 * e].x, edges[2 * e + 1].x, 1e-6f);
        EXPECT_NEAR(edges[2 * e].y, edges[2 * e + 1].y, 1e-6f);
        // The sign matters: with the axis along -z the bottom vertex has the larger z, 3 - 1.5 =
        // 1.5.
        EXPECT_FLOAT_EQ(edges[2 * e].z - edges[2 * e + 1].z, 1.5f);
    }
    // Edge 6 starts at index 2 * 6 = 12, a full turn on from edge 0.
    EXPECT_TRUE(Length(Sub(Pos(edges[12]), Pos(edges[0]))) < 1e-4f);
}

// Seen with x to the right and y up, one corner sits 68.2 degrees clockwise from +x, and the
// others follow every 60 degrees.
TEST_F(LemoFixture, HexNutCornerSitsClockwiseFromX)
{
    DrawHexNut(dev(), buf(), 0, 0, 0, 0, 0, -1, 5, 1.5f);
    const auto& outline = device.draws.at(2).vertices;
    std::vector<float> angles;
    // The last outline point repeats the first and is left out.
    for (size_t i = 0; i + 1 < outline.size(); ++i) angles.push_back(std::atan2(outline[i].y, outline[i].x) * Degrees);
    const bool found = std::any_of(angles.begin(), angles.end(), [](float a) { return std::fabs(a + 68.2f) < 0.05f; });
    EXPECT_TRUE(found);
    for (float a : angles) {
        // fmod keeps the sign of its argument, so 720 is added to make it positive: a corner at
        // -128.2 gives 660, remainder 0. Rounding can also land just below a multiple of 60, hence
        // the test at both ends.
        const float fromCorner = std::fmod(a + 68.2f + 720.0f, 60.0f);
        EXPECT_TRUE(fromCorner < 0.05f || fromCorner > 59.95f) << a;
    }
}

// ---- one connector ----

// Axial position s (growing along the connector axis -z) and distance from the axis.
struct AxisProfile {
    // Extremes over one draw: a cylinder has rMin equal to rMax, a flat ring or disc has sMin
    // equal to sMax.
    float sMin, sMax, rMin, rMax;
};

// Holds only for an axis along -z through base. With base.z = 35, a vertex at z = 20 has s = 15. A
// draw without vertices keeps the huge starting values and so fails the range checks.
AxisProfile ProfileOf(const RecordedDraw& d, const Vector3& base)
{
    AxisProfile p{1e9f, -1e9f, 1e9f, -1e9f};
    for (const auto& v : d.vertices) {
        const float s = base.z - v.z;
        const float r = std::hypot(v.x - base.x, v.y - base.y);
        p.sMin = std::min(p.sMin, s);
        p.sMax = std::max(p.sMax, s);
        p.rMin = std::min(p.rMin, r);
        p.rMax = std::max(p.rMax, r);
    }
    return p;
}

// The 31 steps after the nut, each at its place along the axis and in its material.
TEST_F(LemoFixture, ConnectorStepsInOrderWithTheirMaterials)
{
    const Vector3 base{7, 35, 35};
    // The axis has length 3, yet the positions expected below are unscaled.
    DrawLemoConnector(dev(), buf(), base.x, base.y, base.z, 0, 0, -3);

    enum Kind { Disc, Cylinder, Ring, Circle };
    const struct {
        const D3DMATERIAL9* material;
        Kind kind;
        // Negative s lies on the +z side of the base: -1 is z = 36 here.
        float sMin, sMax, rMin, rMax;
    } steps[] = {
        {&MatSky, Disc, 6, 6, 0, 0.5f},          {&MatSky, Cylinder, 0, 6, 0.5f, 0.5f},
        {&MatWhite, Ring, 0, 0, 0.5f, 1},        {&MatWhite, Cylinder, 0, 6, 1, 1},
        {&MatWhite, Ring, 6, 6, 1, 2.5f},        {&MatSky, Cylinder, -1, 6, 2.5f, 2.5f},
        {&MatGrey40, Ring, -1, -1, 2.5f, 4},     {&MatGrey40, Cylinder, -1, 0, 4, 4},
        {&MatGrey40, Ring, 0, 0, 3.5f, 4},       {&MatGrey40, Cylinder, 0, 8, 3.5f, 3.5f},
        {&MatGrey40, Ring, 8, 8, 3, 3.5f},       {&MatGrey40, Cylinder, 8, 11, 3, 3},
        {&MatGrey40, Ring, 11, 11, 1.5f, 3},     {&MatWhite, Cylinder, 11, 13, 1.5f, 1.5f},
        {&MatWhite, Ring, 13, 13, 0.5f, 1.5f},   {&MatSky, Cylinder, 13, 15, 0.5f, 0.5f},
        {&MatSky, Disc, 15, 15, 0, 0.5f},        {&MatBlack, Circle, 6, 6, 2.5f, 2.5f},
        {&MatBlack, Circle, 0, 0, 0.5f, 0.5f},   {&MatBlack, Circle, 0, 0, 1, 1},
        {&MatBlack, Circle, -1, -1, 2.5f, 2.5f}, {&MatBlack, Circle, -1, -1, 4, 4},
        {&MatBlack, Circle, 0, 0, 4, 4},         {&MatBlack, Circle, 0, 0, 3.5f, 3.5f},
        {&MatBlack, Circle, 8, 8, 3.5f, 3.5f},   {&MatBlack, Circle, 8, 8, 3, 3},
        {&MatBlack, Circle, 11, 11, 3, 3},       {&MatBlack, Circle, 11, 11, 1.5f, 1.5f},
        {&MatBlack, Circle, 13, 13, 1.5f, 1.5f}, {&MatBlack, Circle, 13, 13, 0.5f, 0.5f},
        {&MatBlack, Circle, 15, 15, 0.5f, 0.5f},
    };

    // The nut comes first: nine draws from s = 0.2 to 1.7 with corners 5 from the axis.
    constexpr size_t nutDraws = 9;
    ASSERT_GE(device.draws.size(), nutDraws);
    AxisProfile nut{1e9f, -1e9f, 0, 0};
    for (size_t k = 0; k < nutDraws; ++k) {
        const AxisProfile p = ProfileOf(device.draws[k], base);
        nut.sMin = std::min(nut.sMin, p.sMin);
        nut.sMax = std::max(nut.sMax, p.sMax);
        nut.rMax = std::max(nut.rMax, p.rMax);
    }
    EXPECT_NEAR(nut.sMin, 0.2f, 1e-4f);
    EXPECT_NEAR(nut.sMax, 1.7f, 1e-4f);
    EXPECT_NEAR(nut.rMax, 5.0f, 1e-4f);

    // k walks the recorded draws while step walks the table; they advance differently because a
    // surface takes two draws and a circle one.
    size_t k = nutDraws;
    for (size_t step = 0; step < std::size(steps); ++step) {
        // The nut counts as step 1, so the first table row is reported as step 2.
        SCOPED_TRACE(::testing::Message() << "step " << step + 2);
        const auto& e = steps[step];
        const int passes = e.kind == Circle ? 1 : 2;
        for (int pass = 0; pass < passes; ++pass, ++k) {
            ASSERT_LT(k, device.draws.size());
            const RecordedDraw& d = device.draws[k];
            EXPECT_EQ(d.material, *e.material);
            EXPECT_EQ(d.type,
                      e.kind == Disc         ? D3DPT_TRIANGLEFAN
                          : e.kind == Circle ? D3DPT_LINESTRIP
                                             : D3DPT_TRIANGLESTRIP);
            const AxisProfile p = ProfileOf(d, base);
            EXPECT_NEAR(p.sMin, e.sMin, 1e-4f);
            EXPECT_NEAR(p.sMax, e.sMax, 1e-4f);
            EXPECT_NEAR(p.rMin, e.rMin, 1e-4f);
            EXPECT_NEAR(p.rMax, e.rMax, 1e-4f);
        }
    }
    // No draws may be left over: 9 for the nut, 2 * 17 for surfaces and 14 for circles make 57.
    EXPECT_EQ(k, device.draws.size());
    EXPECT_EQ(device.material, MatBlack);
}

// ---- both connectors ----

struct PlacementCase {
    float halfGap, height, zShift;
};

class LemoPlacement : public LemoFixture, public ::testing::WithParamInterface<PlacementCase> {};

// Two connectors side by side at +-LemoHalfGap, from UZShift + 1 down to UZShift - 15,
// untextured and opaque.
TEST_P(LemoPlacement, TwoConnectorsSpanTheirAxes)
{
    const PlacementCase c = GetParam();
    Params.LemoHalfGap = c.halfGap;
    Params.LemoHeight = c.height;
    Params.UZShift = c.zShift;
    // A texture and blending are switched on beforehand, so the checks below pass only if the
    // drawing code turns both off itself.
    textures[SceneTexture::Unit] = MakeTestTexture("UnitTexture.jpg");
    device.SetTexture(0, textures[SceneTexture::Unit].get());
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);

    DrawLemoConnectors(dev(), buf());

    // Both connectors must take the same number of draws, since the record is split in half to
    // tell them apart.
    ASSERT_EQ(device.draws.size() % 2, 0u);
    const size_t perConnector = device.draws.size() / 2;
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const float x = side == 0 ? c.halfGap : -c.halfGap;
        float zMin = 1e9f, zMax = -1e9f, rMax = 0;
        for (size_t k = side * perConnector; k < (side + 1) * perConnector; ++k) {
            const RecordedDraw& d = device.draws[k];
            EXPECT_EQ(d.texture, nullptr);
            EXPECT_FALSE(d.alphaBlend);
            for (const auto& v : d.vertices) {
                zMin = std::min(zMin, v.z);
                zMax = std::max(zMax, v.z);
                // Distance is taken from this side's own axis, so a connector at the wrong x or
                // height would exceed the limit of 5.
                rMax = std::max(rMax, std::hypot(v.x - x, v.y - c.height));
            }
        }
        EXPECT_NEAR(zMax, c.zShift + 1, 1e-4f);
        EXPECT_NEAR(zMin, c.zShift - 15, 1e-4f);
        EXPECT_NEAR(rMax, 5.0f, 1e-4f);  // nothing reaches past the nut's corners
    }
    EXPECT_EQ(device.material, MatBlack);
}

// Includes coinciding connectors (half gap 0), a negative height, and a shift of 2 that takes the
// far end to z = -13.
INSTANTIATE_TEST_SUITE_P(Placements, LemoPlacement,
                         ::testing::Values(PlacementCase{7, 35, 35}, PlacementCase{5.5f, 20, 40},
                                           PlacementCase{0, 30, 2}, PlacementCase{12, -10, 100}));

// The housing's shape and switches neither move nor hide the connectors.
TEST_F(LemoFixture, HousingParametersDoNotMoveTheConnectors)
{
    DrawLemoConnectors(dev(), buf());
    // A copy is needed because the record is cleared before the second drawing.
    const std::vector<RecordedDraw> reference = device.draws;
    // With an empty reference the comparison below would pass without checking anything.
    ASSERT_FALSE(reference.empty());

    // The housing tests expect no geometry at all for UnitKind 1, yet the connectors must still be
    // drawn.
    Params.UnitKind = 1;
    Params.UWidth = 5;
    Params.ULength = 90;
    Params.UHeight = 1;
    Params.UView = 0;
    Params.UContureView = 0;
    device.ClearRecord();
    DrawLemoConnectors(dev(), buf());

    ASSERT_EQ(device.draws.size(), reference.size());
    for (size_t k = 0; k < reference.size(); ++k) {
        // Stops before the inner loop could index past a shorter vertex list.
        ASSERT_EQ(device.draws[k].vertices.size(), reference[k].vertices.size());
        for (size_t i = 0; i < reference[k].vertices.size(); ++i)
            EXPECT_EQ(Pos(device.draws[k].vertices[i]), Pos(reference[k].vertices[i]));
    }
}

}  // namespace
