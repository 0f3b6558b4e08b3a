#include "draw/AcoustLines.h"
#include "draw/FixedMaterials.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "model/SoundingPath.h"
#include "platform/RecordingDevice.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace d3d;

namespace {

struct P3 {
    double x, y, z;
};
P3 Of(const Vector3& v) { return {v.x, v.y, v.z}; }
P3 Of(const RecordedVertex& v) { return {v.x, v.y, v.z}; }
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(double k, P3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(P3 a) { return std::sqrt(Dot(a, a)); }
P3 Unit(P3 a) { return (1 / Len(a)) * a; }
P3 M(P3 a) { return {-a.x, a.y, a.z}; }

void ExpectNear(P3 actual, P3 expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class AcoustLinesTest : public ::testing::Test {
protected:
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    RecordedTexture leftoverTexture;
    P3 c, f, rayDir, normal, tangent, axis;

    void SetUp() override
    {
        Params = Parameters{};
        FillFixedMaterials();
        Params.AcoustLineMaterial.Emissive = {1, 0.5f, 0, 0};
        CalcSoundingPath();
        c = Of(Params.ChordPoint);
        f = Of(Params.FocusPoint);
        rayDir = Of(Params.RayDir);
        normal = Of(Params.PipeNormal);
        tangent = Of(Params.PipeTangent);
        axis = Of(Params.WaveguideDir);
        device.CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, buffer);
        device.SetStreamSource(0, buffer.get(), 0, sizeof(SceneVertex));
        ResetDevice();
    }

    // What an earlier drawing step might have left behind.
    void ResetDevice()
    {
        device.SetTexture(0, &leftoverTexture);
        device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        device.material = D3DMATERIAL9{};
        device.ClearRecord();
    }

    std::vector<D3DPRIMITIVETYPE> Types() const
    {
        std::vector<D3DPRIMITIVETYPE> out;
        for (const RecordedDraw& d : device.draws) out.push_back(d.type);
        return out;
    }
};

TEST_F(AcoustLinesTest, FixtureGeometryPlacesTheChordEndOnThePipeAwayFromTheMirrorPlane)
{
    // Refracted, though the store's start values put the focus in the bore.
    const SoundingPathScalars& s = Params.PathScalars;
    ASSERT_FALSE(s.ChordTooLong || s.RayFromOutside || s.NoRefractedWave);
    EXPECT_GT(c.x, 1);
    EXPECT_NEAR(std::hypot(c.x, c.y), Params.RPipe, 1e-3);
    EXPECT_EQ(f.x, 0);
}

TEST_F(AcoustLinesTest, ChordAndRaysFollowTheirFlagsWhileTheirStatesAreAlwaysSet)
{
    using V = std::vector<D3DPRIMITIVETYPE>;
    const auto fan = D3DPT_TRIANGLEFAN;
    struct Row {
        Flag chord, rays;
        V types;
    };
    const Row rows[] = {
        {1, 1, {D3DPT_LINELIST, D3DPT_LINELIST, fan, fan, fan, fan}},
        {0, 1, {D3DPT_LINELIST, fan, fan, fan, fan}},
        {1, 0, {D3DPT_LINELIST}},
        {0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.chord) + std::to_string(row.rays));
        ResetDevice();
        Params.ChordView = row.chord;
        Params.AcoustLineView = row.rays;
        DrawAcoustLines(&device, buffer.get());
        EXPECT_EQ(Types(), row.types);
        for (const RecordedDraw& d : device.draws) {
            EXPECT_EQ(d.material, Params.AcoustLineMaterial);
            EXPECT_EQ(d.texture, nullptr);
            EXPECT_FALSE(d.alphaBlend);
            if (d.type == D3DPT_LINELIST) {
                EXPECT_EQ(d.cullMode, D3DCULL_NONE);
            }
        }
        EXPECT_EQ(device.material, Params.AcoustLineMaterial);
        EXPECT_EQ(device.texture, nullptr);
        EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 0u);
    }
}

TEST_F(AcoustLinesTest, GuidesFollowTheirFlagsAndBothOutlinesAreAlwaysDrawn)
{
    using V = std::vector<D3DPRIMITIVETYPE>;
    const auto list = D3DPT_LINELIST, fan = D3DPT_TRIANGLEFAN, strip = D3DPT_LINESTRIP;
    const V guide = {list, fan, fan, fan, fan};
    auto concat = [](std::initializer_list<V> parts) {
        V out;
        for (const V& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const V outlines = {strip, strip};
    struct Row {
        Flag normal, tangent, axis;
        V types;
    };
    const Row rows[] = {
        {0, 0, 0, outlines},
        {1, 1, 1, concat({guide, guide, guide, outlines})},
        {1, 0, 0, concat({guide, outlines})},
        {0, 1, 1, concat({guide, guide, outlines})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.normal) + std::to_string(row.tangent) + std::to_string(row.axis));
        ResetDevice();
        Params.WNormalView = row.normal;
        Params.WTauView = row.tangent;
        Params.WAxeView = row.axis;
        DrawGuides(&device, buffer.get());
        EXPECT_EQ(Types(), row.types);
        for (const RecordedDraw& d : device.draws) {
            EXPECT_EQ(d.material, MatBlack);
            EXPECT_EQ(d.texture, nullptr);
            EXPECT_FALSE(d.alphaBlend);
        }
        ASSERT_GE(device.draws.size(), 2u);
        EXPECT_EQ(device.draws.back().primitiveCount, 100u);
        EXPECT_EQ(device.State(D3DRS_CULLMODE), uint32_t(D3DCULL_NONE));
        EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 0u);
    }
}

TEST_F(AcoustLinesTest, LineWorkJoinsTheComputedPointsAndTheirMirrorImages)
{
    const double nl = Params.WNormalLength, wl = Params.WLength;
    struct Row {
        const char* what;
        std::function<void()> draw;
        std::vector<P3> points;
    };
    const Row rows[] = {
        {"chord", [&] { DrawChord(&device, buffer.get()); }, {c, M(c)}},
        {"rays", [&] { DrawSoundingRays(&device, buffer.get()); }, {c, f, M(c), f}},
        {"normal guide",
         [&] { DrawNormalGuide(&device, buffer.get(), Params.WNormalLength); },
         {c - nl * normal, c + nl * normal, M(c - nl * normal), M(c + nl * normal)}},
        {"tangent guide",
         [&] { DrawTangentGuide(&device, buffer.get(), Params.WNormalLength); },
         {c - nl * tangent, c + nl * tangent, M(c - nl * tangent), M(c + nl * tangent)}},
        {"axis guide",
         [&] { DrawAxisGuide(&device, buffer.get(), Params.WLength); },
         {c, c + wl * axis, M(c), M(c + wl * axis)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        device.ClearRecord();
        row.draw();
        ASSERT_FALSE(device.draws.empty());
        const RecordedDraw& lines = device.draws[0];
        EXPECT_EQ(lines.type, D3DPT_LINELIST);
        EXPECT_EQ(lines.cullMode, D3DCULL_NONE);
        ASSERT_EQ(lines.vertices.size(), row.points.size());
        for (size_t k = 0; k < row.points.size(); ++k) {
            ExpectNear(Of(lines.vertices[k]), row.points[k], 1e-4, "vertex " + std::to_string(k));
            EXPECT_EQ(lines.vertices[k].nx, 0);
            EXPECT_EQ(lines.vertices[k].tu, 0);
        }
    }
}

// Each arrow's tip sits where the path passes and points the way the sound travels (or, on the
// normal and tangent guides, along the guide's direction).
TEST_F(AcoustLinesTest, ArrowsPointAlongThePath)
{
    const double nl = Params.WNormalLength, half = Params.WLength / 2.0;
    const P3 rayMiddle = 0.5 * (c + f), axisMiddle = c + half * axis;
    struct Row {
        const char* what;
        std::function<void()> draw;
        int coneDraw;  // index of the cone's first pass among the routine's draws
        P3 apex, towards;
    };
    const Row rows[] = {
        {"ray C-F", [&] { DrawSoundingRays(&device, buffer.get()); }, 1, rayMiddle, f},
        {"ray F-C'", [&] { DrawSoundingRays(&device, buffer.get()); }, 3, M(rayMiddle), M(c)},
        {"axis at C, into the pipe", [&] { DrawAxisGuide(&device, buffer.get(), Params.WLength); }, 1, axisMiddle, c},
        {"axis at C', out of the pipe", [&] { DrawAxisGuide(&device, buffer.get(), Params.WLength); }, 3, M(axisMiddle),
         M(axisMiddle) + M(axis)},
        {"normal at C", [&] { DrawNormalGuide(&device, buffer.get(), Params.WNormalLength); }, 1, c + nl * normal,
         c + (nl + 1) * normal},
        {"normal at C'", [&] { DrawNormalGuide(&device, buffer.get(), Params.WNormalLength); }, 3, M(c + nl * normal),
         M(c + (nl + 1) * normal)},
        {"tangent at C'", [&] { DrawTangentGuide(&device, buffer.get(), Params.WNormalLength); }, 3,
         M(c + nl * tangent), M(c + (nl + 1) * tangent)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        device.ClearRecord();
        row.draw();
        ASSERT_EQ(device.draws.size(), 5u);
        const RecordedDraw& cone = device.draws[row.coneDraw];
        ASSERT_EQ(cone.type, D3DPT_TRIANGLEFAN);
        const P3 apex = Of(cone.vertices[0]);
        const P3 direction{cone.vertices[0].nx, cone.vertices[0].ny, cone.vertices[0].nz};
        ExpectNear(apex, row.apex, 1e-4, "apex");
        ExpectNear(direction, Unit(row.towards - row.apex), 1e-5, "direction");
        P3 rim{0, 0, 0};
        for (int k = 1; k <= 100; ++k) rim = rim + 0.01 * Of(cone.vertices[k]);
        ExpectNear(rim, row.apex - Params.ArrowL * direction, 1e-3, "base centre behind the tip");
    }
    // The axis arrows mark the path into the pipe at C and out of it at C'.
    device.ClearRecord();
    DrawAxisGuide(&device, buffer.get(), Params.WLength);
    const auto& in = device.draws[1].vertices[0];
    const auto& out = device.draws[3].vertices[0];
    EXPECT_LT(Dot({in.nx, in.ny, in.nz}, normal), 0);
    EXPECT_GT(Dot({out.nx, out.ny, out.nz}, M(normal)), 0);
}

TEST_F(AcoustLinesTest, OutlineIsWhereTheWaveguideSurfaceMeetsThePipeWall)
{
    DrawContactOutline(&device, buffer.get(), false);
    DrawContactOutline(&device, buffer.get(), true);
    ASSERT_EQ(device.draws.size(), 2u);
    const auto& first = device.draws[0];
    const auto& second = device.draws[1];
    EXPECT_EQ(first.type, D3DPT_LINESTRIP);
    EXPECT_EQ(first.primitiveCount, 100u);
    EXPECT_EQ(first.cullMode, D3DCULL_NONE);
    ASSERT_EQ(first.vertices.size(), 101u);
    const double r = Params.WDiameter / 2.0;
    for (size_t i = 0; i < first.vertices.size(); ++i) {
        SCOPED_TRACE(i);
        const P3 x = Of(first.vertices[i]);
        EXPECT_NEAR(std::hypot(x.x, x.y), Params.RPipe, 1e-3);
        // On the waveguide's surface: r from its axis through C.
        const P3 fromC = x - c;
        EXPECT_NEAR(Len(fromC - Dot(fromC, axis) * axis), r, 1e-3);
        // On the waveguide's side of the wall, near C rather than across the pipe.
        EXPECT_LT(Len(fromC), 2 * r);
        const RecordedVertex& m = second.vertices[i];
        EXPECT_EQ(m.x, -first.vertices[i].x);
        EXPECT_EQ(m.y, first.vertices[i].y);
        EXPECT_EQ(m.z, first.vertices[i].z);
    }
    ExpectNear(Of(first.vertices[100]), Of(first.vertices[0]), 1e-3, "closed");
}

TEST_F(AcoustLinesTest, OutlineOfAWaveguideWiderThanThePipeFallsBackToTheClosestApproach)
{
    Params.WDiameter = 150;
    DrawContactOutline(&device, buffer.get(), false);
    ASSERT_EQ(device.draws.size(), 1u);
    int missed = 0;
    for (const RecordedVertex& v : device.draws[0].vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        if (std::hypot(v.x, v.y) > Params.RPipe + 1e-3) {
            ++missed;
            // Nearest the pipe axis: the line's direction across the axis is perpendicular to it.
            EXPECT_NEAR(v.x * axis.x + v.y * axis.y, 0, 1e-3);
        }
    }
    EXPECT_GT(missed, 0);
}

}  // namespace
