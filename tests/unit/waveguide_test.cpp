#include "draw/Waveguide.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/SceneRecorder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct WaveguideFixture : ::testing::Test, SceneRecorder {
    TextureRef wTexture = MakeTestTexture("WTexture.jpg");
    TextureRef pepTexture = MakeTestTexture("PEPTexture.jpg");
    WaveguideFixture()
    {
        ApplyEditorDefaults(Params);
        textures[SceneTexture::W] = wTexture;
        textures[SceneTexture::PEP] = pepTexture;
        CalcSoundingPath();
    }
};

// ---- the rod cut at the pipe wall ----

struct RodCase {
    const char* name;
    int soundingCase;
    float chordLength, mDistance, shiftFocus, ctPipe;
    bool someLinesMiss;  // generating lines passing outside the pipe's outer surface
};

class WaveguideRod : public WaveguideFixture, public ::testing::WithParamInterface<RodCase> {};

// Far ends on the circle of the rod on the base's front face, near ends on the pipe's outer
// surface (or, for a line that misses it, at the line's closest approach to the pipe axis),
// each pair on one generating line, v the cut length over the rod length.
TEST_P(WaveguideRod, GeneratingLinesRunFromTheBaseToThePipeWall)
{
    const RodCase c = GetParam();
    Params.SoundingCase = c.soundingCase;
    Params.ChordLength = c.chordLength;
    Params.MDistance = c.mDistance;
    Params.ShiftFocus = c.shiftFocus;
    Params.CTPipe = c.ctPipe;
    CalcSoundingPath();

    DrawWaveguideRod(dev(), buf(), false);

    ASSERT_EQ(device.draws.size(), 2u);
    EXPECT_EQ(device.draws[0].cullMode, D3DCULL_CW);
    EXPECT_EQ(device.draws[1].cullMode, D3DCULL_CCW);
    for (const auto& d : device.draws) {
        EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
        EXPECT_EQ(d.startVertex, 0u);
        EXPECT_EQ(d.primitiveCount, 200u);
    }
    const auto& v = device.draws[0].vertices;
    ASSERT_EQ(v.size(), 202u);

    const Vector3 end = Params.WaveguideEnd, dir = Params.WaveguideDir;
    const float r = Params.WDiameter / 2, rPipe = Params.RPipe;
    bool missed = false;
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const Vector3 f = Pos(v[2 * i]), h = Pos(v[2 * i + 1]);
        const Vector3 offset = Sub(f, end);
        EXPECT_NEAR(Length(offset), r, 1e-4f);
        EXPECT_NEAR(Dot(offset, dir), 0.0f, 1e-4f);

        // closest approach to the pipe axis of the line through f along the axis, in XY
        const float dxy = std::hypot(dir.x, dir.y);
        const float closest = std::fabs(f.x * dir.y - f.y * dir.x) / dxy;
        if (closest > rPipe) {
            missed = true;
            EXPECT_NEAR(std::hypot(h.x, h.y), closest, 1e-3f);
        } else {
            EXPECT_NEAR(std::hypot(h.x, h.y), rPipe, 1e-4f * rPipe);
        }
        const Vector3 cut = Sub(f, h);
        EXPECT_LT(Length(Cross(cut, dir)), 1e-3f);
        // Cut at the crossing nearest the base: from a far end outside the pipe the rod never
        // passes through it. (A grazing rod can have far ends inside the wall.)
        if (std::hypot(f.x, f.y) > rPipe) {
            const Vector3 middle = Scale(Add(f, h), 0.5f);
            EXPECT_GE(std::hypot(middle.x, middle.y), rPipe * (1 - 1e-4f));
        }

        EXPECT_EQ(Normal(v[2 * i]), Normal(v[2 * i + 1]));
        EXPECT_NEAR(Normal(v[2 * i]).x, offset.x, 1e-4f);
        EXPECT_NEAR(Normal(v[2 * i]).y, offset.y, 1e-4f);
        EXPECT_NEAR(Normal(v[2 * i]).z, offset.z, 1e-4f);
        EXPECT_FLOAT_EQ(v[2 * i].tu, i / 100.0f);
        EXPECT_FLOAT_EQ(v[2 * i + 1].tu, i / 100.0f);
        EXPECT_EQ(v[2 * i].tv, 0.0f);
        EXPECT_NEAR(v[2 * i + 1].tv, Length(cut) / Params.WLength, 1e-5f);
    }
    EXPECT_EQ(missed, c.someLinesMiss);
    // Offset 0 runs along -WaveguideSide; the turn goes on towards IncidenceNormal.
    EXPECT_NEAR(Dot(Sub(Pos(v[0]), end), Params.WaveguideSide), -r, 1e-4f);
    EXPECT_NEAR(Dot(Sub(Pos(v[50]), end), Params.IncidenceNormal), r, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, WaveguideRod,
    ::testing::Values(RodCase{"defaults", 0, 23, 21, 21, 3260, false},
                      RodCase{"longitudinal", 1, 23, 21, 21, 3260, false},
                      RodCase{"short_chord", 0, 6, 10, 15, 3260, false},
                      RodCase{"behind_focus", 0, 23, -15, 21, 3260, false},
                      // no refraction: the axis grazes the wall, so the outer half of the lines miss it
                      RodCase{"grazing", 0, 23, 21, 21, 2000, true}),
    [](const ::testing::TestParamInfo<RodCase>& info) { return info.param.name; });

// A rod lying along the pipe, its direction a rounding unit off the axis as the calculation
// leaves it when no wave is refracted: its lines never meet the wall, so the rod runs from the
// chord point's level to its far end, its own length, instead of reaching out of sight.
TEST_F(WaveguideFixture, RodAlongThePipeAxisKeepsItsLength)
{
    Params.RPipe = 24;
    Params.WLength = 10;
    Params.WDiameter = 8;
    Params.ChordPoint = {0, 24, 10};
    Params.WaveguideDir = {4e-8f, -3e-8f, 1};
    Params.WaveguideSide = {0, -1, 0};
    Params.IncidenceNormal = {1, 0, 0};

    DrawWaveguideRod(dev(), buf(), false);
    const auto& v = device.draws.at(0).vertices;
    ASSERT_EQ(v.size(), 202u);
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v[2 * i].z, 20.0f, 1e-4f);
        EXPECT_NEAR(v[2 * i + 1].z, 10.0f, 1e-4f);
        EXPECT_NEAR(v[2 * i + 1].tv, 1.0f, 1e-5f);
        EXPECT_NEAR(std::hypot(v[2 * i + 1].x - v[2 * i].x, v[2 * i + 1].y - v[2 * i].y), 0.0f, 1e-4f);
    }
}

// A rod standing straight on the pipe: v is exactly 1 where the offset runs along the pipe
// axis and above 1 where it runs around the pipe, since the convex wall falls away there.
TEST_F(WaveguideFixture, UntiltedRodTextureFollowsTheConvexWall)
{
    Params.RPipe = 24;
    Params.WLength = 10;
    Params.WDiameter = 8;
    Params.ChordPoint = {0, 24, 10};
    Params.WaveguideDir = {0, 1, 0};
    Params.WaveguideSide = {1, 0, 0};
    Params.IncidenceNormal = {0, 0, 1};

    DrawWaveguideRod(dev(), buf(), false);
    const auto& v = device.draws.at(0).vertices;
    ASSERT_EQ(v.size(), 202u);

    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const float across = v[2 * i].x;  // offset around the pipe
        const float expected = (10 + 24 - std::sqrt(24 * 24 - across * across)) / 10;
        EXPECT_EQ(v[2 * i].tv, 0.0f);
        EXPECT_NEAR(v[2 * i + 1].tv, expected, 2e-6f);
        EXPECT_GE(v[2 * i + 1].tv, 1.0f - 1e-6f);
    }
    for (int i : {25, 75}) EXPECT_NEAR(v[2 * i + 1].tv, 1.0f, 1e-6f);  // offset along the pipe axis
    const float aroundPipe = (34 - std::sqrt(24.0f * 24 - 16)) / 10;
    for (int i : {0, 50, 100}) EXPECT_NEAR(v[2 * i + 1].tv, aroundPipe, 1e-5f);
    EXPECT_GT(aroundPipe, 1.03f);
}

// ---- waveguide state ----

struct StateCase {
    Flag pathValid, textureView, view;
};

class WaveguideState : public WaveguideFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(WaveguideState, ValidPathIsTranslucentInItsMaterialElsePlainBlue)
{
    const StateCase c = GetParam();
    Params.PathValid = c.pathValid;
    Params.WTextureView = c.textureView;
    Params.WView = c.view;
    device.SetTexture(0, pepTexture.get());
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, c.pathValid ? 0 : 1);

    DrawWaveguide(dev(), buf(), textures);

    const D3DMATERIAL9 material = c.pathValid ? Params.WMaterial : MatBlue;
    Texture* const texture = c.pathValid && c.textureView ? wTexture.get() : nullptr;
    EXPECT_EQ(device.material, material);
    EXPECT_EQ(device.texture, texture);
    EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE) != 0, c.pathValid != 0);
    if (c.pathValid) {
        EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0x7F7F7F7Fu);
    }

    EXPECT_EQ(device.draws.size(), c.view ? 16u : 0u);
    for (const auto& d : device.draws) {
        EXPECT_EQ(d.material, material);
        EXPECT_EQ(d.texture, texture);
        EXPECT_EQ(d.alphaBlend, c.pathValid != 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, WaveguideState,
                         ::testing::Values(StateCase{1, 1, 1}, StateCase{1, 0, 1}, StateCase{0, 1, 1},
                                           StateCase{1, 1, 0}, StateCase{0, 1, 0}));

// ---- the pieces of both halves ----

// A vertex relative to a piece's axis: how far along it and how far from it.
struct AxialRadial {
    float axial, radial;
};
AxialRadial Profile(const RecordedVertex& v, const Vector3& origin, const Vector3& axis)
{
    const Vector3 p = Sub(Pos(v), origin);
    const float axial = Dot(p, axis);
    return {axial, Length(Sub(p, Scale(axis, axial)))};
}

TEST_F(WaveguideFixture, MirroredHalfFirstThenDirectHalfEachPieceInPlace)
{
    DrawWaveguide(dev(), buf(), textures);
    ASSERT_EQ(device.draws.size(), 16u);

    const float pep = Params.PEPDiameter / 2, rod = Params.WDiameter / 2, base = Params.WDDiameter / 2;
    const float thick = Params.WDLength;
    for (int half = 0; half < 2; ++half) {
        const bool mirrored = half == 0;
        const Vector3 origin = mirrored ? MirrorX(Params.WaveguideEnd) : Params.WaveguideEnd;
        const Vector3 axis = mirrored ? MirrorX(Params.WaveguideDir) : Params.WaveguideDir;
        for (int piece = 0; piece < 4; ++piece) {
            SCOPED_TRACE(::testing::Message() << "half " << half << " piece " << piece);
            const RecordedDraw& cw = device.draws[8 * half + 2 * piece];
            const RecordedDraw& ccw = device.draws[8 * half + 2 * piece + 1];
            EXPECT_EQ(cw.cullMode, D3DCULL_CW);
            EXPECT_EQ(ccw.cullMode, D3DCULL_CCW);
            EXPECT_EQ(cw.type, D3DPT_TRIANGLESTRIP);
            ASSERT_EQ(cw.vertices.size(), 202u);
            for (size_t i = 0; i < cw.vertices.size(); ++i) {
                const auto& v = cw.vertices[i];
                const AxialRadial p = Profile(v, origin, axis);
                const bool outer = i % 2 == 1;
                EXPECT_EQ(v.x < 0, mirrored);
                switch (piece) {
                case 0:  // back face of the base around the plate, facing away from the pipe
                    EXPECT_NEAR(p.axial, thick, 1e-4f);
                    EXPECT_NEAR(p.radial, outer ? base : pep, 1e-4f);
                    EXPECT_NEAR(Dot(Normal(v), axis), 1.0f, 1e-5f);
                    break;
                case 1:  // rim of the base
                    EXPECT_NEAR(p.axial, outer ? thick : 0.0f, 1e-4f);
                    EXPECT_NEAR(p.radial, base, 1e-4f);
                    EXPECT_NEAR(Dot(Normal(v), axis), 0.0f, 1e-5f);
                    break;
                case 2:  // front face of the base around the rod, facing the pipe
                    EXPECT_NEAR(p.axial, 0.0f, 1e-4f);
                    EXPECT_NEAR(p.radial, outer ? base : rod, 1e-4f);
                    EXPECT_NEAR(Dot(Normal(v), axis), -1.0f, 1e-5f);
                    break;
                case 3:  // rod from the base down to the wall
                    EXPECT_NEAR(p.radial, rod, 1e-3f);
                    if (outer) {
                        EXPECT_LT(p.axial, 0.0f);
                        EXPECT_NEAR(std::hypot(v.x, v.y), Params.RPipe, 1e-4f * Params.RPipe);
                    } else {
                        EXPECT_NEAR(p.axial, 0.0f, 1e-4f);
                    }
                    break;
                }
            }
        }
    }

    // The rod is the exact x-mirror of the direct one, vertex by vertex.
    const auto& mirroredRod = device.draws[6].vertices;
    const auto& directRod = device.draws[14].vertices;
    ASSERT_EQ(mirroredRod.size(), directRod.size());
    for (size_t i = 0; i < directRod.size(); ++i) {
        EXPECT_EQ(Pos(mirroredRod[i]), MirrorX(Pos(directRod[i])));
        EXPECT_EQ(Normal(mirroredRod[i]), MirrorX(Normal(directRod[i])));
        EXPECT_EQ(mirroredRod[i].tu, directRod[i].tu);
        EXPECT_EQ(mirroredRod[i].tv, directRod[i].tv);
    }
}

// ---- the piezo plates ----

struct PiezoCase {
    Flag view, textureView, pathValid;
};

class PiezoPlates : public WaveguideFixture, public ::testing::WithParamInterface<PiezoCase> {};

// Inner faces (textured), rims (never textured), outer faces (textured again); direct plate
// before its mirror image each time; the plate ignores PathValid.
TEST_P(PiezoPlates, InnerFacesRimsOuterFaces)
{
    const PiezoCase c = GetParam();
    Params.PEPView = c.view;
    Params.PEPTextureView = c.textureView;
    Params.PathValid = c.pathValid;
    device.SetTexture(0, wTexture.get());
    device.ClearRecord();

    DrawPiezo(dev(), buf(), textures);

    EXPECT_EQ(device.material, Params.PEPMaterial);
    EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0xFFFFFFFFu);
    if (!c.view) {
        EXPECT_TRUE(device.draws.empty());
        EXPECT_EQ(device.texture, wTexture.get());  // the texture is left alone
        return;
    }

    const Vector3 d = Params.WaveguideDir, md = MirrorX(d);
    const Vector3 b = Params.WaveguideBaseEnd, e = Params.PiezoEnd;
    const Vector3 minus{-d.x, -d.y, -d.z}, mminus{-md.x, -md.y, -md.z};
    const struct {
        D3DPRIMITIVETYPE type;
        Vector3 origin, axis;  // disc centre and normal, or cylinder base and axis
        bool textured;
    } pieces[] = {
        {D3DPT_TRIANGLEFAN, b, minus, true}, {D3DPT_TRIANGLEFAN, MirrorX(b), mminus, true},
        {D3DPT_TRIANGLESTRIP, b, d, false},  {D3DPT_TRIANGLESTRIP, MirrorX(b), md, false},
        {D3DPT_TRIANGLEFAN, e, d, true},     {D3DPT_TRIANGLEFAN, MirrorX(e), md, true},
    };
    const float r = Params.PEPDiameter / 2;
    Texture* const texture = c.textureView ? pepTexture.get() : nullptr;

    ASSERT_EQ(device.draws.size(), 12u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto& p = pieces[k];
        const RecordedDraw& draw = device.draws[2 * k];
        EXPECT_EQ(draw.type, p.type);
        EXPECT_EQ(draw.texture, p.textured ? texture : nullptr);
        EXPECT_EQ(device.draws[2 * k + 1].texture, draw.texture);
        EXPECT_EQ(draw.material, Params.PEPMaterial);
        EXPECT_TRUE(draw.alphaBlend);
        if (p.type == D3DPT_TRIANGLEFAN) {
            ASSERT_FALSE(draw.vertices.empty());
            EXPECT_EQ(Pos(draw.vertices[0]), p.origin);
            for (const auto& v : draw.vertices) {
                EXPECT_NEAR(Dot(Normal(v), p.axis), 1.0f, 1e-5f);
                EXPECT_NEAR(Dot(Sub(Pos(v), p.origin), p.axis), 0.0f, 1e-4f);
            }
            EXPECT_NEAR(Length(Sub(Pos(draw.vertices[1]), p.origin)), r, 1e-4f);
        } else {
            for (size_t i = 0; i < draw.vertices.size(); ++i) {
                const AxialRadial a = Profile(draw.vertices[i], p.origin, p.axis);
                EXPECT_NEAR(a.axial, i % 2 == 0 ? 0.0f : Params.PEPLength, 1e-4f);
                EXPECT_NEAR(a.radial, r, 1e-4f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, PiezoPlates,
                         ::testing::Values(PiezoCase{1, 1, 1}, PiezoCase{1, 0, 1}, PiezoCase{1, 1, 0},
                                           PiezoCase{0, 1, 1}));

}  // namespace
