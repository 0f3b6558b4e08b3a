/*
 * Checks the vertices and device calls produced by the cone, disc, cylinder, ring and circle
 * functions, and the points returned by the line and cylinder intersection functions. Shape tests
 * share a fixture that binds a vertex buffer to a recording device; they draw either directly or
 * through Draw and then read device.draws. Rim brings the shapes' different vertex layouts into
 * one list of points with their angles, so one formula can check them all. Tests that look at
 * several shapes clear the record between them, because they take the first draw as the current
 * shape's. The intersection tests need no device.
 */
#include "draw/Shapes.h"
#include "draw/VertexStream.h"
#include "platform/RecordingDevice.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace d3d;

namespace {

// Expected values are worked out in double and compared with the float vertices under a tolerance.
constexpr double TruePi = 3.14159265358979323846;

struct V3 {
    double x, y, z;
};

enum class Shape { Cone, Disc, Cylinder, Ring, Circle };

const char* Name(Shape s)
{
    switch (s) {
    case Shape::Cone:
        return "cone";
    case Shape::Disc:
        return "disc";
    case Shape::Cylinder:
        return "cylinder";
    case Shape::Ring:
        return "ring";
    case Shape::Circle:
        return "circle";
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return "";
}

// The loops over all shapes run on this list. A new shape has to be added here and given a case in
// Name, Draw and Rim, or it goes untested.
const Shape AllShapes[] = {Shape::Cone, Shape::Disc, Shape::Cylinder, Shape::Ring, Shape::Circle};

// Looks at position, normal and texture coordinates alike; infinity fails as well as NaN.
bool Finite(const RecordedVertex& v)
{
    const float f[] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv};
    for (float x : f)
        if (!std::isfinite(x)) return false;
    return true;
}

class ShapesTest : public ::testing::Test {
protected:
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;

    void SetUp() override
    {
        device.CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, buffer);
        device.SetStreamSource(0, buffer.get(), 0, sizeof(SceneVertex));
        // Cleared after the setup, so the tests that count draws without clearing first see only
        // their own.
        device.ClearRecord();
    }

    // Draws the shape about the origin with unit radius (the ring from 0.5 to 1) and no length
    // for the cone, so that every rim vertex is the radial unit vector at its angle.
    void Draw(Shape s, float x, float y, float z)
    {
        switch (s) {
        case Shape::Cone:
            DrawCone(&device, buffer.get(), 0, 0, 0, x, y, z, 1, 0);
            break;
        case Shape::Disc:
            DrawDisc(&device, buffer.get(), 0, 0, 0, x, y, z, 1);
            break;
        case Shape::Cylinder:
            // The length of 2 has no effect on the rim check, because Rim takes the vertices at
            // the base end only.
            DrawCylinder(&device, buffer.get(), 0, 0, 0, x, y, z, 1, 2);
            break;
        case Shape::Ring:
            // The unit radius is passed second, which puts that circle on the odd vertices, the
            // ones Rim reads.
            DrawRing(&device, buffer.get(), 0, 0, 0, x, y, z, 0.5f, 1);
            break;
        case Shape::Circle:
            DrawCircle(&device, buffer.get(), 0, 0, 0, x, y, z, 1);
            break;
        }
    }

    // Rim vertices of unit radius with their step index and step count.
    struct RimPoint {
        RecordedVertex v;
        int step;
        // Steps in one full turn, not the number of points: the angle is 2π · step / steps.
        int steps;
    };
    // Reads fixed indices without checking the size, so the draw must hold the shape's full vertex
    // count, up to index 201 for the ring.
    static std::vector<RimPoint> Rim(Shape s, const RecordedDraw& d)
    {
        std::vector<RimPoint> out;
        switch (s) {
        case Shape::Cone:
        case Shape::Disc:
            // Vertex 0 is the fan's centre. Vertex 1 already stands one step on, at 3.6°, and
            // vertex 101 at 363.6° closes the fan.
            for (int k = 1; k <= 101; ++k) out.push_back({d.vertices[k], k, 100});
            break;
        case Shape::Circle:
            // A line strip has no centre vertex, so it starts at angle 0 and ends at 360°.
            for (int k = 0; k <= 100; ++k) out.push_back({d.vertices[k], k, 100});
            break;
        case Shape::Cylinder:
            // Strips use 30 steps to a turn, so the 101 pairs go round more than once and the last
            // stands at 1200°.
            for (int i = 0; i <= 100; ++i) out.push_back({d.vertices[2 * i], i, 30});
            break;
        case Shape::Ring:
            for (int i = 0; i <= 100; ++i) out.push_back({d.vertices[2 * i + 1], i, 30});
            break;
        }
        return out;
    }
};

TEST_F(ShapesTest, ConeHasApexNormalAndRimOneLengthBehindTheApex)
{
    // The axis has length 2 to show that it is normalised: the apex normal must come out as 1, and
    // the rim at 10 - 3 = 7, not at 10 - 6.
    DrawCone(&device, buffer.get(), 0, 0, 10, 0, 0, 2, 1, 3);

    ASSERT_EQ(device.draws.size(), 2u);
    const auto& v = device.draws[0].vertices;
    ASSERT_EQ(v.size(), 102u);
    EXPECT_FLOAT_EQ(v[0].x, 0);
    EXPECT_FLOAT_EQ(v[0].y, 0);
    EXPECT_FLOAT_EQ(v[0].z, 10);
    EXPECT_FLOAT_EQ(v[0].nx, 0);
    EXPECT_FLOAT_EQ(v[0].ny, 0);
    EXPECT_FLOAT_EQ(v[0].nz, 1);
    EXPECT_FLOAT_EQ(v[0].tu, 0.5f);
    EXPECT_FLOAT_EQ(v[0].tv, 0.5f);
    for (int k = 1; k <= 101; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(v[k].z, 7);
        EXPECT_NEAR(std::hypot(v[k].x, v[k].y), 1.0, 1e-6);
        // Only the apex carries a normal and texture coordinates; on the rim they must be exactly
        // zero.
        EXPECT_EQ(v[k].nx, 0);
        EXPECT_EQ(v[k].ny, 0);
        EXPECT_EQ(v[k].nz, 0);
        EXPECT_EQ(v[k].tu, 0);
        EXPECT_EQ(v[k].tv, 0);
    }
    // The rim starts one step past angle 0 and its last vertex repeats the first one a turn on.
    EXPECT_NEAR(v[101].x, v[1].x, 1e-4);
    EXPECT_NEAR(v[101].y, v[1].y, 1e-4);
    // For a z axis angle 0 points along (-0.7071, 0.7071), which is 135°. Vertex 1 lies at 138.6°,
    // so the difference is 3.6° and does not cross the jump of atan2 at 180°.
    const double firstStep = std::atan2(v[1].y, v[1].x) - std::atan2(0.7071, -0.7071);
    EXPECT_NEAR(firstStep, 2 * TruePi / 100, 1e-4);
}

// Every shape's rim follows cos a·U + sin a·V for the frame its axis selects.
TEST_F(ShapesTest, AxisFrameFollowsTheStrictlySmallestComponent)
{
    struct Row {
        V3 axis;
        bool flat;  // disc and circle use their own default auxiliary vector
        // The rim's direction at angle 0 and a quarter turn later.
        V3 u, v;
    };
    // The rows fit U = axis × A and V = axis × U, normalised, where A is the unit vector of the
    // component smallest in magnitude. For (0.6, 0.8, 0) that is z, so U = (0.8, -0.6, 0) and V =
    // (0, 0, -1). When the smallest is tied, as in (0, 0, 1) or (1, 1, 1), A lies along (1, 1, 0),
    // or along (1, 0.4, 0) for the disc and circle.
    const Row rows[] = {
        {{0, 0, 1}, false, {-0.7071, 0.7071, 0}, {-0.7071, -0.7071, 0}},
        {{0, 0, 1}, true, {-0.3714, 0.9285, 0}, {-0.9285, -0.3714, 0}},
        {{1, 0, 0}, false, {0, 0, 1}, {0, -1, 0}},
        {{1, 0, 0}, true, {0, 0, 1}, {0, -1, 0}},
        {{1, 1, 1}, false, {-0.7071, 0.7071, 0}, {-0.4082, -0.4082, 0.8165}},
        {{1, 1, 1}, true, {-0.3244, 0.8111, -0.4867}, {-0.7493, 0.0937, 0.6556}},
        {{0.6, 0.8, 0}, false, {0.8, -0.6, 0}, {0, 0, -1}},
        {{0.6, 0.8, 0}, true, {0.8, -0.6, 0}, {0, 0, -1}},
        {{0, 0.6, 0.8}, false, {0, 0.8, -0.6}, {-1, 0, 0}},
        {{0, 0.6, 0.8}, true, {0, 0.8, -0.6}, {-1, 0, 0}},
        {{0.8, 0, 0.6}, false, {-0.6, 0, 0.8}, {0, -1, 0}},
        {{0.8, 0, 0.6}, true, {-0.6, 0, 0.8}, {0, -1, 0}},
        {{0, 0, -1}, false, {0.7071, -0.7071, 0}, {-0.7071, -0.7071, 0}},
        {{0, 0, -1}, true, {0.3714, -0.9285, 0}, {-0.9285, -0.3714, 0}},
    };
    for (const Row& row : rows) {
        for (Shape s : AllShapes) {
            const bool flat = s == Shape::Disc || s == Shape::Circle;
            // A flat row holds only for the disc and circle, the other rows only for the cone,
            // cylinder and ring.
            if (flat != row.flat) continue;
            SCOPED_TRACE(std::string(Name(s)) + " axis " + std::to_string(row.axis.x) + "," +
                         std::to_string(row.axis.y) + "," + std::to_string(row.axis.z));
            device.ClearRecord();
            Draw(s, float(row.axis.x), float(row.axis.y), float(row.axis.z));
            ASSERT_FALSE(device.draws.empty());
            for (const RimPoint& p : Rim(s, device.draws[0])) {
                const double a = 2.0 * p.step * TruePi / p.steps;
                const double c = std::cos(a), sn = std::sin(a);
                // The table is rounded to four decimals, so the tolerance has to be wider than
                // float error alone would need.
                EXPECT_NEAR(p.v.x, c * row.u.x + sn * row.v.x, 2e-4) << "step " << p.step;
                EXPECT_NEAR(p.v.y, c * row.u.y + sn * row.v.y, 2e-4) << "step " << p.step;
                EXPECT_NEAR(p.v.z, c * row.u.z + sn * row.v.z, 2e-4) << "step " << p.step;
            }
        }
    }
}

TEST_F(ShapesTest, AxisLengthDoesNotChangeAnyVertex)
{
    for (Shape s : AllShapes) {
        SCOPED_TRACE(Name(s));
        device.ClearRecord();
        Draw(s, 0, 0, 1);
        // The record is deliberately not cleared between the two calls: front() is then a draw
        // with the unit axis and back() one with the longer axis.
        Draw(s, 0, 0, 5);
        // The circle makes one draw per call, so two is the least that proves both calls drew.
        ASSERT_GE(device.draws.size(), 2u);
        const auto& unit = device.draws.front().vertices;
        const auto& longer = device.draws.back().vertices;
        ASSERT_EQ(unit.size(), longer.size());
        // A comparison of bytes, so normalising either axis must give identical floats, not merely
        // close ones.
        EXPECT_EQ(0, std::memcmp(unit.data(), longer.data(), unit.size() * sizeof(RecordedVertex)));
    }
}

TEST_F(ShapesTest, EachShapeSubmitsOnceAndDrawsItsPrimitiveWithItsCullPasses)
{
    struct Row {
        Shape shape;
        D3DPRIMITIVETYPE type;
        uint32_t count;
        size_t vertices;
        // The cull mode of each pass in order; its size is also the expected number of draws.
        std::vector<uint32_t> culls;
    };
    // A fan or strip of n triangles takes n + 2 vertices, hence 102 and 202; a line strip of 100
    // segments takes 101.
    const Row rows[] = {
        {Shape::Cone, D3DPT_TRIANGLEFAN, 100, 102, {D3DCULL_CW, D3DCULL_CCW}},
        {Shape::Disc, D3DPT_TRIANGLEFAN, 100, 102, {D3DCULL_CW, D3DCULL_CCW}},
        {Shape::Cylinder, D3DPT_TRIANGLESTRIP, 200, 202, {D3DCULL_CW, D3DCULL_CCW}},
        {Shape::Ring, D3DPT_TRIANGLESTRIP, 200, 202, {D3DCULL_CW, D3DCULL_CCW}},
        {Shape::Circle, D3DPT_LINESTRIP, 100, 101, {D3DCULL_NONE}},
    };
    const D3DMATERIAL9 before{{0.1f, 0.2f, 0.3f, 1}, {}, {}, {}, 2};
    // Material and blending are set once, ahead of the loop. They have to outlast ClearRecord,
    // because every draw below is compared with them.
    device.SetMaterial(&before);
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.shape));
        device.ClearRecord();
        Draw(row.shape, 0.3f, -0.2f, 0.9f);
        ASSERT_EQ(device.draws.size(), row.culls.size());
        for (size_t k = 0; k < row.culls.size(); ++k) {
            const RecordedDraw& d = device.draws[k];
            EXPECT_EQ(d.type, row.type);
            EXPECT_EQ(d.startVertex, 0u);
            EXPECT_EQ(d.primitiveCount, row.count);
            EXPECT_EQ(d.vertices.size(), row.vertices);
            EXPECT_EQ(d.cullMode, row.culls[k]);
            // Material and blending are the caller's.
            EXPECT_EQ(d.material, before);
            EXPECT_TRUE(d.alphaBlend);
        }
        // The shapes do not restore the cull mode: the last pass's value stays on the device, CCW
        // after a surface and NONE after the circle.
        EXPECT_EQ(device.State(D3DRS_CULLMODE), row.culls.back());
        // Any other render state or kind of call in the record fails here, so a shape that set a
        // material or texture of its own would be noticed if the device recorded it.
        for (const RecordedCall& c : device.calls) {
            if (c.kind == RecordedCall::Kind::RenderState)
                EXPECT_EQ(c.state, D3DRS_CULLMODE);
            else
                EXPECT_EQ(c.kind, RecordedCall::Kind::Draw);
        }
    }
}

TEST_F(ShapesTest, CylinderWindsThreeAndAThirdTimesAboutThirtySides)
{
    DrawCylinder(&device, buffer.get(), 1, 2, 3, 0, 0, 4, 2, 5);
    ASSERT_EQ(device.draws.size(), 2u);
    const auto& v = device.draws[0].vertices;
    // Angle of a pair about the cylinder's own centre (1, 2), not about the origin.
    auto radial = [&](int pair) { return std::atan2(v[2 * pair].y - 2, v[2 * pair].x - 1); };

    // Thirty sides make one turn, so these pairs fall back onto pair 0 after one, two and three
    // turns.
    for (int pair : {30, 60, 90}) {
        SCOPED_TRACE(pair);
        EXPECT_NEAR(v[2 * pair].x, v[0].x, 1e-4);
        EXPECT_NEAR(v[2 * pair].y, v[0].y, 1e-4);
    }
    // Pair 100 is 10 sides past the third turn, 10 / 30 of 360° = 120°. Pair 0 stands at 135° and
    // pair 100 at 255°, which atan2 reports as -105°; the raw difference of -240° therefore needs
    // a full turn added.
    double third = radial(100) - radial(0);
    if (third < 0) third += 2 * TruePi;
    EXPECT_NEAR(third, 2 * TruePi / 3, 1e-3);

    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const RecordedVertex& bottom = v[2 * i];
        const RecordedVertex& top = v[2 * i + 1];
        EXPECT_FLOAT_EQ(bottom.z, 3);
        EXPECT_FLOAT_EQ(top.z, 8);
        EXPECT_FLOAT_EQ(top.x, bottom.x);
        EXPECT_FLOAT_EQ(top.y, bottom.y);
        EXPECT_NEAR(std::hypot(bottom.x - 1, bottom.y - 2), 2, 1e-5);
        // Normal is the outward radial direction; u follows the cosine, v runs along the axis.
        EXPECT_NEAR(bottom.nx, (bottom.x - 1) / 2, 1e-5);
        EXPECT_NEAR(bottom.ny, (bottom.y - 2) / 2, 1e-5);
        EXPECT_EQ(bottom.nz, 0);
        const double a = 2.0 * i * TruePi / 30;
        // Because u follows the cosine, it swings between about -0.159 and 0.159 and does not grow
        // steadily round the wall.
        EXPECT_NEAR(bottom.tu, std::cos(a) / (2 * TruePi), 1e-5);
        EXPECT_EQ(bottom.tu, top.tu);
        EXPECT_EQ(bottom.tv, 0);
        EXPECT_EQ(top.tv, 1);
    }
}

TEST_F(ShapesTest, RingTextureOfTheNarrowerRadiusIsScaledByTheRatio)
{
    struct Row {
        float first, second;
        double firstTexRadius;
    };
    // The first circle's texture radius is the smaller radius divided by the larger in either
    // order: 0.5 and 1 give 0.5 both ways, 3 and 12 give 0.25, and equal radii give 1.
    const Row rows[] = {{0.5f, 1, 0.5}, {1, 0.5f, 0.5}, {3, 12, 0.25}, {2, 2, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + " / " + std::to_string(row.second));
        device.ClearRecord();
        DrawRing(&device, buffer.get(), 0, 0, 4, 0, 0, 3, row.first, row.second);
        ASSERT_EQ(device.draws.size(), 2u);
        const auto& v = device.draws[0].vertices;
        for (int i = 0; i <= 100; ++i) {
            const RecordedVertex& a = v[2 * i];
            const RecordedVertex& b = v[2 * i + 1];
            EXPECT_NEAR(std::hypot(a.x, a.y), row.first, 1e-5);
            EXPECT_NEAR(std::hypot(b.x, b.y), row.second, 1e-5);
            EXPECT_FLOAT_EQ(a.z, 4);
            EXPECT_NEAR(std::hypot(a.tu - 0.5, a.tv - 0.5), row.firstTexRadius, 1e-5);
            // The second circle lies at distance 1 from the texture's centre, so its coordinates
            // reach from -0.5 to 1.5.
            EXPECT_NEAR(std::hypot(b.tu - 0.5, b.tv - 0.5), 1, 1e-5);
            EXPECT_EQ(a.nz, 1);
            EXPECT_EQ(b.nz, 1);
        }
    }
}

TEST_F(ShapesTest, DiscAndCircleMapTheirRimOntoTheTextureCircle)
{
    for (Shape s : {Shape::Disc, Shape::Circle}) {
        SCOPED_TRACE(Name(s));
        device.ClearRecord();
        // The axis points down so that the normal's sign is checked too: it must be -1.
        Draw(s, 0, 0, -1);
        ASSERT_FALSE(device.draws.empty());
        for (const RimPoint& p : Rim(s, device.draws[0])) {
            const double a = 2.0 * p.step * TruePi / 100;
            EXPECT_NEAR(p.v.tu, 0.5 + 0.5 * std::cos(a), 1e-5);
            EXPECT_NEAR(p.v.tv, 0.5 + 0.5 * std::sin(a), 1e-5);
            EXPECT_EQ(p.v.nz, -1);
        }
    }
    // The circle closes on itself.
    const auto& circle = device.draws[0].vertices;
    // The record still holds the circle because it comes last in the loop's list. With the disc
    // last, index 0 would be the fan's centre and the comparison would fail.
    EXPECT_NEAR(circle[100].x, circle[0].x, 1e-4);
    EXPECT_NEAR(circle[100].y, circle[0].y, 1e-4);
}

TEST_F(ShapesTest, DegenerateArgumentsNeverReachTheBufferAsNaN)
{
    for (Shape s : AllShapes) {
        SCOPED_TRACE(Name(s));
        device.ClearRecord();
        // An axis of zero length has no direction, and plain normalisation would divide by zero.
        Draw(s, 0, 0, 0);
        ASSERT_FALSE(device.draws.empty());
        for (const RecordedVertex& v : device.draws[0].vertices) EXPECT_TRUE(Finite(v));
    }
    device.ClearRecord();
    // With both radii zero their ratio would be 0 / 0, a second way to NaN even though the axis is
    // valid.
    DrawRing(&device, buffer.get(), 1, 2, 3, 0, 1, 0, 0, 0);
    ASSERT_FALSE(device.draws.empty());
    for (const RecordedVertex& v : device.draws[0].vertices) EXPECT_TRUE(Finite(v));
}

// Of two crossings the one further along the direction is expected, even if it lies behind P. From
// (10, 0, 0) along +x with radius 5 they are at x = 5 and x = -5, and 5 is the result. From (3, 4,
// 0) inside radius 10 it is (6, 8, 0), not (-6, -8, 0).
TEST(IntersectZCylinderTest, CrossesFurtherAlongTheLineOrReturnsTheClosestApproach)
{
    struct Row {
        V3 p, d;
        float radius;
        V3 expected;
    };
    // In the slanted miss the line passes nearest the axis ten direction lengths behind P, so z
    // goes from 2 to -8. The rows almost along the axis start at distance 30, outside the radius
    // of 24, and must still return P instead of a far-off point.
    const Row rows[] = {
        {{10, 0, 0}, {1, 0, 0}, 5, {5, 0, 0}},
        {{0, 10, 3}, {0, 1, 1}, 5, {0, 5, -2}},
        {{10, 10, 0}, {1, 0, 0}, 5, {0, 10, 0}},  // misses: nearest point to the axis
        {{3, 4, 0}, {3, 4, 0}, 10, {6, 8, 0}},
        {{10, 10, 2}, {1, 0, 1}, 5, {0, 10, -8}},  // misses: z goes with the same parameter
        {{1, 2, 3}, {0, 0, 1}, 5, {1, 2, 3}},  // along the axis: no crossing, P stays
        // along the axis up to rounding, as a computed direction comes out: P stays too
        {{30, 0, 5}, {4e-8, -3e-8, 1}, 24, {30, 0, 5}},
        {{30, 0, 5}, {0, 2e-6, -0.5}, 24, {30, 0, 5}},
        {{1, 2, 3}, {0, 0, 0}, 5, {1, 2, 3}},  // no direction at all
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.p.x) + "," + std::to_string(row.p.y) + "," + std::to_string(row.p.z));
        // Starting from NaN makes an output that is never written fail the comparisons below.
        float x = NAN, y = NAN, z = NAN;
        IntersectZCylinder(float(row.p.x), float(row.p.y), float(row.p.z), float(row.d.x), float(row.d.y),
                           float(row.d.z), row.radius, x, y, z);
        EXPECT_NEAR(x, row.expected.x, 1e-5);
        EXPECT_NEAR(y, row.expected.y, 1e-5);
        EXPECT_NEAR(z, row.expected.z, 1e-5);
    }
}

// The crossing, or the nearest approach, kept within reach of P along the line.
TEST(IntersectZCylinderTest, WithinReachLimitsHowFarFromPTheResultLies)
{
    struct Row {
        V3 p, d;
        // reach is the greatest distance from P at which the result may lie, in either direction
        // along the line.
        float radius, reach;
        V3 expected;
    };
    // In the second row the crossing is 5 away but reach is 2, so the result stops at x = 8. In
    // the last row the nearest approach lies far behind P, so the result stops 20 back: x = 10 -
    // 20 · 0.001 = 9.98 and z = -20.
    const Row rows[] = {
        {{10, 0, 0}, {1, 0, 0}, 5, 100, {5, 0, 0}},  // within reach: the crossing itself
        {{10, 0, 0}, {1, 0, 0}, 5, 2, {8, 0, 0}},  // cut short towards the crossing
        // nearly along the axis but beyond the tolerance: the crossing lies 1e4 mm away
        {{0, 20, 0}, {0, 1e-3f, 1}, 24, 10, {0, 20 + 1e-2f, 10}},
        {{10, 10, 0}, {1e-3f, 0, 1}, 5, 20, {9.98f, 10, -20}},  // misses, far away
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.p.x) + "," + std::to_string(row.reach));
        float x = NAN, y = NAN, z = NAN;
        IntersectZCylinderWithin(float(row.p.x), float(row.p.y), float(row.p.z), float(row.d.x), float(row.d.y),
                                 float(row.d.z), row.radius, row.reach, x, y, z);
        EXPECT_NEAR(x, row.expected.x, 1e-4);
        EXPECT_NEAR(y, row.expected.y, 1e-4);
        EXPECT_NEAR(z, row.expected.z, 1e-4);
    }
}

}  // namespace
