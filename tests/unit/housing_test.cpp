#include "draw/Housing.h"
#include "tests/support/SceneRecorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

float AngleOf(const RecordedVertex& v) { return std::atan2(v.y, v.x); }
float RadiusOf(const RecordedVertex& v) { return std::hypot(v.x, v.y); }

struct HousingFixture : ::testing::Test, SceneRecorder {
    TextureRef texture = MakeTestTexture("UnitTexture.jpg");
    HousingFixture()
    {
        textures[SceneTexture::Unit] = texture;
        Params.UMaterial.Emissive = {0.25f, 0.5f, 0.75f, 1};
        Params.UAlpha = 39;
    }
};

struct SpanCase {
    float rPipe, uWidth, uHeight, uLength, uZShift;
    float phiFrom, phiTo;
};

class HousingSpan : public HousingFixture, public ::testing::WithParamInterface<SpanCase> {};

// The outline: four arcs at the two end planes and two radii, then two closed rectangles in
// the side planes, all black, opaque and unculled.
TEST_P(HousingSpan, OutlineArcsAndRectanglesCoverTheSpan)
{
    const SpanCase c = GetParam();
    Params.RPipe = c.rPipe;
    Params.UWidth = c.uWidth;
    Params.UHeight = c.uHeight;
    Params.ULength = c.uLength;
    Params.UZShift = c.uZShift;
    Params.UView = 0;
    DrawHousing(dev(), buf(), textures);

    const float z0 = c.uZShift - c.uLength, z1 = c.uZShift;
    const float r0 = c.rPipe, r1 = c.rPipe + c.uHeight;
    const struct {
        float z, radius;
    } arcs[] = {{z0, r0}, {z0, r1}, {z1, r0}, {z1, r1}};

    ASSERT_EQ(device.draws.size(), 6u);
    for (int k = 0; k < 4; ++k) {
        const RecordedDraw& d = device.draws[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.type, D3DPT_LINESTRIP);
        EXPECT_EQ(d.primitiveCount, 100u);
        EXPECT_EQ(d.cullMode, D3DCULL_NONE);
        EXPECT_FALSE(d.alphaBlend);
        EXPECT_EQ(d.material, MatBlack);
        ASSERT_EQ(d.vertices.size(), 101u);
        EXPECT_NEAR(AngleOf(d.vertices.front()), c.phiFrom, 2e-5);
        EXPECT_NEAR(AngleOf(d.vertices.back()), c.phiTo, 2e-5);
        EXPECT_NEAR(AngleOf(d.vertices[50]), 1.570795f, 2e-5);  // centred on the top of the pipe
        for (const auto& v : d.vertices) {
            EXPECT_FLOAT_EQ(v.z, arcs[k].z);
            EXPECT_NEAR(RadiusOf(v), arcs[k].radius, 1e-4f * arcs[k].radius);
        }
    }
    for (int k = 0; k < 2; ++k) {
        const RecordedDraw& d = device.draws[4 + k];
        SCOPED_TRACE(4 + k);
        EXPECT_EQ(d.type, D3DPT_LINESTRIP);
        EXPECT_EQ(d.primitiveCount, 4u);
        EXPECT_EQ(d.material, MatBlack);
        ASSERT_EQ(d.vertices.size(), 5u);
        const float phi = k == 0 ? c.phiFrom : c.phiTo;
        const float corners[5][2] = {{r0, z0}, {r1, z0}, {r1, z1}, {r0, z1}, {r0, z0}};
        for (int j = 0; j < 5; ++j) {
            EXPECT_NEAR(d.vertices[j].x, corners[j][0] * std::cos(phi), 1e-3f);
            EXPECT_NEAR(d.vertices[j].y, corners[j][0] * std::sin(phi), 1e-3f);
            EXPECT_FLOAT_EQ(d.vertices[j].z, corners[j][1]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, HousingSpan,
    ::testing::Values(SpanCase{48, 30, 20, 20, 40, 1.258295f, 1.883295f},
                      // the upper half of the pipe
                      SpanCase{48, 3.14159f * 48, 20, 20, 40, 0.0f, 3.14159f},
                      // the editors' housing, and a housing reaching past z = 0
                      SpanCase{24, 44, 20, 23, 35, 1.570795f - 44.0f / 48, 1.570795f + 44.0f / 48},
                      SpanCase{24, 10, 5, 30, 10, 1.570795f - 10.0f / 48, 1.570795f + 10.0f / 48},
                      // wider than the pipe's circumference: once around it, closing under the pipe
                      SpanCase{10, 100, 5, 20, 40, -1.570795f, -1.570795f}));

// A pipe of no diameter has no arc length to measure the width by: the housing closes around
// the axis once, every vertex finite.
TEST_F(HousingFixture, PipeOfNoDiameterGivesAFullRing)
{
    Params.RPipe = 0;
    Params.UWidth = 44;
    Params.UHeight = 20;
    DrawHousing(dev(), buf(), textures);

    ASSERT_EQ(device.draws.size(), 16u);  // six outline draws, five faces drawn twice
    for (const RecordedDraw& d : device.draws)
        for (const RecordedVertex& v : d.vertices)
            for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv}) ASSERT_TRUE(std::isfinite(f));
    const auto& outer = device.draws[1].vertices;  // the outer arc at the back end
    ASSERT_EQ(outer.size(), 101u);
    for (const RecordedVertex& v : outer) EXPECT_NEAR(RadiusOf(v), 20.0f, 1e-4f);
    EXPECT_NEAR(AngleOf(outer[0]), -1.570795f, 2e-5);
    EXPECT_NEAR(AngleOf(outer[25]), 0.0f, 2e-5);
    EXPECT_NEAR(AngleOf(outer[100]), -1.570795f, 2e-5);
}

// The faces: two end faces, two side faces and the outer face, each drawn twice (back faces
// first), translucent by UAlpha in UMaterial with the housing's texture.
TEST_F(HousingFixture, FacesLieOnTheSectorOfTheThickTube)
{
    Params.UContureView = 0;
    DrawHousing(dev(), buf(), textures);

    const float z0 = Params.UZShift - Params.ULength, z1 = Params.UZShift;
    const float r0 = Params.RPipe, r1 = Params.RPipe + Params.UHeight;
    const float phi0 = 1.570795f - Params.UWidth / Params.RPipe / 2;
    const float phi1 = 1.570795f + Params.UWidth / Params.RPipe / 2;

    ASSERT_EQ(device.draws.size(), 10u);
    for (size_t k = 0; k < device.draws.size(); ++k) {
        const RecordedDraw& d = device.draws[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
        EXPECT_EQ(d.cullMode, k % 2 == 0 ? D3DCULL_CW : D3DCULL_CCW);
        EXPECT_TRUE(d.alphaBlend);
        EXPECT_EQ(d.blendFactor, 0x27272727u);
        EXPECT_EQ(d.material, Params.UMaterial);
        EXPECT_EQ(d.texture, texture.get());
        if (k % 2 == 1) {
            EXPECT_EQ(d.vertices.size(), device.draws[k - 1].vertices.size());
        }
    }

    // End faces: the larger z first, each an annulus sector with its normal along the pipe axis.
    const float endZ[2] = {z1, z0}, endSign[2] = {1, -1};
    for (int f = 0; f < 2; ++f) {
        const RecordedDraw& d = device.draws[2 * f];
        SCOPED_TRACE(f);
        EXPECT_EQ(d.primitiveCount, 200u);
        ASSERT_EQ(d.vertices.size(), 202u);
        for (size_t i = 0; i < d.vertices.size(); ++i) {
            const auto& v = d.vertices[i];
            EXPECT_FLOAT_EQ(v.z, endZ[f]);
            EXPECT_NEAR(RadiusOf(v), i % 2 == 0 ? r0 : r1, 1e-4f);
            EXPECT_EQ(Normal(v), (Vector3{0, 0, endSign[f]}));
            EXPECT_FLOAT_EQ(v.tu, static_cast<float>(i / 2) / 100);
            EXPECT_FLOAT_EQ(v.tv, i % 2 == 0 ? 0.0f : 1.0f);
        }
        EXPECT_NEAR(AngleOf(d.vertices.front()), phi0, 2e-5);
        EXPECT_NEAR(AngleOf(d.vertices.back()), phi1, 2e-5);
    }

    // Side faces: a rectangle in the radial plane at each end of the span.
    for (int k = 0; k < 2; ++k) {
        const RecordedDraw& d = device.draws[4 + 2 * k];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.primitiveCount, 2u);
        ASSERT_EQ(d.vertices.size(), 4u);
        const float phi = k == 0 ? phi0 : phi1;
        const float expected[4][2] = {{r0, z0}, {r0, z1}, {r1, z0}, {r1, z1}};
        for (int j = 0; j < 4; ++j) {
            const auto& v = d.vertices[j];
            EXPECT_NEAR(RadiusOf(v), expected[j][0], 1e-4f);
            EXPECT_NEAR(AngleOf(v), phi, 2e-5);
            EXPECT_FLOAT_EQ(v.z, expected[j][1]);
            EXPECT_FLOAT_EQ(v.nx, v.x);
            EXPECT_FLOAT_EQ(v.ny, -v.y);
        }
    }

    // Outer face: every vertex at the outer radius, its normal the unnormalised radius vector.
    const RecordedDraw& outer = device.draws[8];
    EXPECT_EQ(outer.primitiveCount, 200u);
    ASSERT_EQ(outer.vertices.size(), 202u);
    for (size_t i = 0; i < outer.vertices.size(); ++i) {
        const auto& v = outer.vertices[i];
        EXPECT_NEAR(RadiusOf(v), r1, 1e-4f);
        EXPECT_FLOAT_EQ(v.z, i % 2 == 0 ? z0 : z1);
        EXPECT_EQ(Normal(v), (Vector3{v.x, v.y, 0}));
        EXPECT_FLOAT_EQ(v.tv, i % 2 == 0 ? 0.0f : 1.0f);
    }
}

struct VariantCase {
    int unitKind;
    Flag contour, view, textureView;
    size_t outlineDraws, faceDraws;
};

class HousingVariant : public HousingFixture, public ::testing::WithParamInterface<VariantCase> {};

// Whatever is shown, the texture switch is applied; only the semicircular variant has geometry.
TEST_P(HousingVariant, DrawsOnlyWhatTheSwitchesAsk)
{
    const VariantCase c = GetParam();
    Params.UnitKind = c.unitKind;
    Params.UContureView = c.contour;
    Params.UView = c.view;
    Params.UTextureView = c.textureView;
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device.SetRenderState(D3DRS_BLENDFACTOR, 0x12345678);
    device.SetMaterial(&MatSky);
    device.SetTexture(0, nullptr);
    device.ClearRecord();

    DrawHousing(dev(), buf(), textures);

    size_t outline = 0, faces = 0;
    for (const auto& d : device.draws) {
        if (d.material == MatBlack && d.type == D3DPT_LINESTRIP && !d.alphaBlend) ++outline;
        if (d.material == Params.UMaterial && d.type == D3DPT_TRIANGLESTRIP && d.alphaBlend) ++faces;
    }
    EXPECT_EQ(outline, c.outlineDraws);
    EXPECT_EQ(faces, c.faceDraws);
    EXPECT_EQ(device.draws.size(), c.outlineDraws + c.faceDraws);
    EXPECT_EQ(device.texture, c.textureView ? texture.get() : nullptr);
    if (c.unitKind != 0) {
        // only the texture was touched
        EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0x12345678u);
        EXPECT_EQ(device.material, MatSky);
        ASSERT_EQ(device.calls.size(), 1u);
        EXPECT_EQ(device.calls[0].kind, RecordedCall::Kind::Texture);
    } else {
        EXPECT_EQ(device.material, Params.UMaterial);
        EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0x27272727u);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, HousingVariant,
                         ::testing::Values(VariantCase{0, 1, 1, 1, 6, 10}, VariantCase{0, 1, 0, 0, 6, 0},
                                           VariantCase{0, 0, 1, 1, 0, 10}, VariantCase{0, 0, 0, 1, 0, 0},
                                           VariantCase{1, 1, 1, 1, 0, 0}, VariantCase{1, 1, 1, 0, 0, 0},
                                           VariantCase{7, 1, 1, 1, 0, 0}));

}  // namespace
