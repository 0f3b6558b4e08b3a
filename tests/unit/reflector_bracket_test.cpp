/*
 * Runs DrawReflector, DrawBracket and DrawBracketEar against a recording device and checks the
 * draws, materials, textures and render states they leave there. The fixture applies the editor
 * defaults, installs a reflector and a bracket texture and runs CalcSoundingPath, so the tests
 * start from a calculated scene. Each parameterised test then changes Params where it needs to,
 * makes one drawing call and reads device.draws by position. That makes the order of the draws
 * part of what is checked: two cull passes per surface, and construction lines ahead of lug
 * plates.
 */
#include "draw/ReflectorAndBracket.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/SceneRecorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

// GoogleTest constructs the fixture anew for each case, so the defaults are applied again before
// every one.
struct ReflectorBracketFixture : ::testing::Test, SceneRecorder {
    // Both textures stay members so that the tests can compare the device's texture pointer with
    // them.
    TextureRef reflTexture = MakeTestTexture("ReflTexture.jpg");
    TextureRef scobaTexture = MakeTestTexture("ScobaTexture.jpg");
    ReflectorBracketFixture()
    {
        // The defaults go in first, so they cannot overwrite the colours set below;
        // CalcSoundingPath comes last, so it works on the finished parameters.
        ApplyEditorDefaults(Params);
        textures[SceneTexture::Refl] = reflTexture;
        textures[SceneTexture::Scoba] = scobaTexture;
        // The two emissive colours differ, so a draw made with the other element's material fails
        // the comparison.
        Params.ReflMaterial.Emissive = {0.1f, 0.2f, 0.3f, 1};
        Params.ScMaterial.Emissive = {0.3f, 0.2f, 0.1f, 1};
        CalcSoundingPath();
    }
};

// ---- reflector ----

enum class Shape { Disc, Cylinder };
// One surface expected from the reflector. It stands for two consecutive draws, one for each cull
// mode.
struct ExpectedShape {
    Shape shape;
    Vector3 axis;  // disc normal or cylinder axis
    // The disc branch of the test does not read it, so disc rows give 0.
    float length;  // cylinder length
};

struct ReflectorCase {
    int kind;
    // Listed in drawing order: entry k is compared with draws 2k and 2k + 1.
    std::vector<ExpectedShape> shapes;
};

class ReflectorKinds : public ReflectorBracketFixture, public ::testing::WithParamInterface<ReflectorCase> {};

// Material, texture and blending are checked on the device itself and not only per draw, so they
// must be set even for the kinds that draw nothing.
TEST_P(ReflectorKinds, DrawsTheShapesOfItsKindAtTheFocus)
{
    const ReflectorCase& c = GetParam();
    Params.ReflectorKind = c.kind;
    Params.ReflDiameter = 2;
    Params.ReflLength = 3;
    Params.ReflectorPoint = {0, 21, 0};
    // Its length is 1 (0.36 + 0.64), so it can serve directly as an expected axis. Were it equal
    // to +z, kinds 1 and 2 would expect the same shapes and the test could not tell them apart.
    Params.ReflectorDir = {0, 0.6f, 0.8f};  // a ray direction apart from the pipe axis

    DrawReflector(dev(), buf(), textures);

    EXPECT_EQ(device.material, Params.ReflMaterial);
    EXPECT_EQ(device.texture, reflTexture.get());
    EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0x7F7F7F7Fu);

    // An exact count, so a kind with no shapes must leave no draws at all. Kind 1 has two shapes
    // and gives four.
    ASSERT_EQ(device.draws.size(), 2 * c.shapes.size());
    const Vector3 p = Params.ReflectorPoint;
    for (size_t k = 0; k < c.shapes.size(); ++k) {
        SCOPED_TRACE(k);
        const ExpectedShape& e = c.shapes[k];
        // The geometry is read from the first pass of the pair; for the second pass only the cull
        // mode is checked.
        const RecordedDraw& d = device.draws[2 * k];
        EXPECT_EQ(d.cullMode, D3DCULL_CW);
        EXPECT_EQ(device.draws[2 * k + 1].cullMode, D3DCULL_CCW);
        EXPECT_EQ(d.material, Params.ReflMaterial);
        EXPECT_EQ(d.texture, reflTexture.get());
        EXPECT_TRUE(d.alphaBlend);
        if (e.shape == Shape::Disc) {
            ASSERT_EQ(d.type, D3DPT_TRIANGLEFAN);
            EXPECT_EQ(Pos(d.vertices.at(0)), p);
            for (const auto& v : d.vertices) {
                // Both vectors have length 1, so a dot product of 1 means they point the same way;
                // a reversed normal would give -1.
                EXPECT_NEAR(Dot(Normal(v), e.axis), 1.0f, 1e-5f);
                EXPECT_NEAR(Dot(Sub(Pos(v), p), e.axis), 0.0f, 1e-5f);
            }
            // Vertex 0 is the centre, so vertex 1 is the first on the rim. Its distance is half of
            // ReflDiameter: 2 / 2 = 1.
            EXPECT_NEAR(Length(Sub(Pos(d.vertices.at(1)), p)), 1.0f, 1e-5f);
        } else {
            ASSERT_EQ(d.type, D3DPT_TRIANGLESTRIP);
            // A strip of 101 pairs. The even vertex of a pair lies at the reflector point's end,
            // the odd one at the far end.
            ASSERT_EQ(d.vertices.size(), 202u);
            for (size_t i = 0; i < d.vertices.size(); i += 2) {
                const Vector3 bottom = Sub(Pos(d.vertices[i]), p);
                const Vector3 top = Sub(Pos(d.vertices[i + 1]), p);
                EXPECT_NEAR(Dot(bottom, e.axis), 0.0f, 1e-5f);  // starts at the point
                EXPECT_NEAR(Length(bottom), 1.0f, 1e-5f);
                const Vector3 along = Sub(top, bottom);
                // The projection on the axis and the full length must both equal the expected
                // length. Together they leave no sideways part and fix the direction, since a wall
                // running the wrong way would project to -3 instead of 3.
                EXPECT_NEAR(Dot(along, e.axis), e.length, 1e-5f);
                EXPECT_NEAR(Length(along), e.length, 1e-5f);
            }
        }
    }
}

// The cylinder lengths follow from ReflLength = 3. Kinds 1 and 2 use it whole, while kind 3 splits
// it into two walls of 1.5 running up and down from the point, 3 in total. Kinds 4 and -1 lie
// outside the drawn range and expect no draws.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReflectorKinds,
    ::testing::Values(ReflectorCase{0, {}},
                      // flat-bottomed hole along the pipe axis: bottom faces +z, wall runs towards -z
                      ReflectorCase{1, {{Shape::Disc, {0, 0, 1}, 0}, {Shape::Cylinder, {0, 0, -1}, 3}}},
                      // along the ray: bottom faces along it, wall runs back
                      ReflectorCase{2, {{Shape::Disc, {0, 0.6f, 0.8f}, 0}, {Shape::Cylinder, {0, -0.6f, -0.8f}, 3}}},
                      // vertical cylinder centred on the point, open at both ends
                      ReflectorCase{3, {{Shape::Cylinder, {0, 1, 0}, 1.5f}, {Shape::Cylinder, {0, -1, 0}, 1.5f}}},
                      ReflectorCase{4, {}}, ReflectorCase{-1, {}}));

// ---- bracket ----

struct BracketCase {
    int kind;
    Flag axesView, view, textureView;
    // Expected draw counts: one draw per construction line, and two per lug plate because of the
    // two cull passes.
    size_t lines, earDraws;
};

class BracketSwitches : public ReflectorBracketFixture, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(BracketSwitches, LinesInBlueThenLugPlatesInTheBracketMaterial)
{
    const BracketCase c = GetParam();
    Params.ScobaKind = c.kind;
    Params.ScAxesView = c.axesView;
    Params.ScView = c.view;
    Params.ScTextureView = c.textureView;

    DrawBracket(dev(), buf(), textures);

    // The texture switch selects only what is bound, a null texture when off; it does not affect
    // the number of draws.
    Texture* const texture = c.textureView ? scobaTexture.get() : nullptr;
    // The lines are drawn in blue, yet the bracket material must be the one left on the device,
    // including in the case that draws lines and no plates.
    EXPECT_EQ(device.material, Params.ScMaterial);
    EXPECT_EQ(device.texture, texture);
    EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(device.State(D3DRS_BLENDFACTOR), 0x7F7F7F7Fu);
    ASSERT_EQ(device.draws.size(), c.lines + c.earDraws);

    // Construction lines: each lug's centre line and the bar joining the lug ends.
    const Vector3 o = Params.BracketOrigin, e = Params.BracketEarEnd;
    // The second line mirrors the first across x = 0 and the third joins the two lug ends. Cases
    // expect either all three or none, so c.lines also serves as the index of the first plate
    // draw.
    const Vector3 lines[3][2] = {{o, e}, {MirrorX(o), MirrorX(e)}, {e, MirrorX(e)}};
    for (size_t k = 0; k < c.lines; ++k) {
        SCOPED_TRACE(k);
        const RecordedDraw& d = device.draws[k];
        EXPECT_EQ(d.type, D3DPT_LINELIST);
        EXPECT_EQ(d.primitiveCount, 1u);
        EXPECT_EQ(d.material, MatBlue);
        EXPECT_EQ(d.texture, texture);
        EXPECT_TRUE(d.alphaBlend);
        ASSERT_EQ(d.vertices.size(), 2u);
        EXPECT_EQ(Pos(d.vertices[0]), lines[k][0]);
        EXPECT_EQ(Pos(d.vertices[1]), lines[k][1]);
    }
    for (size_t k = c.lines; k < device.draws.size(); ++k) {
        const RecordedDraw& d = device.draws[k];
        EXPECT_EQ(d.type, D3DPT_TRIANGLEFAN);
        // A fan of 53 triangles uses 55 vertices.
        EXPECT_EQ(d.primitiveCount, 53u);
        EXPECT_EQ(d.material, Params.ScMaterial);
        EXPECT_EQ(d.texture, texture);
    }
    // Four plate draws are two lugs of two passes each, so the second lug starts two draws after
    // the first. The same pass of both lugs is compared.
    if (c.earDraws == 4) {
        // The second lug is the x-mirror of the first, vertex by vertex.
        const auto& direct = device.draws[c.lines].vertices;
        const auto& mirrored = device.draws[c.lines + 2].vertices;
        ASSERT_EQ(direct.size(), 55u);
        ASSERT_EQ(mirrored.size(), 55u);
        EXPECT_EQ(Pos(direct[0]), Params.BracketOrigin);
        for (size_t i = 0; i < direct.size(); ++i) {
            EXPECT_EQ(Pos(mirrored[i]), MirrorX(Pos(direct[i])));
            EXPECT_EQ(Normal(mirrored[i]), MirrorX(Normal(direct[i])));
        }
    }
}

// With both views on, 3 lines and 4 plate passes give 7 draws. The fourth case turns both views
// off but leaves the texture on, and still expects none.
INSTANTIATE_TEST_SUITE_P(Variants, BracketSwitches,
                         ::testing::Values(BracketCase{0, 1, 1, 1, 3, 4}, BracketCase{0, 1, 0, 0, 3, 0},
                                           BracketCase{0, 0, 1, 1, 0, 4}, BracketCase{0, 0, 0, 1, 0, 0},
                                           // "from above" has no geometry, whatever the switches say
                                           BracketCase{1, 1, 1, 1, 0, 0}, BracketCase{1, 1, 1, 0, 0, 0},
                                           BracketCase{2, 1, 1, 1, 0, 0}));

// ---- one lug plate ----

struct EarCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // axis, up and side must be perpendicular unit vectors: axis is the plate's normal, up runs
    // along its length and side across its width.
    Vector3 origin, axis, up, side;
    float length, width;
};

class BracketEar : public ReflectorBracketFixture, public ::testing::WithParamInterface<EarCase> {};

// A flat plate: a half-disc of radius width/2 bulging towards -up, then a rectangle running
// `length` along up; 55 vertices drawn as one fan of 53 triangles, both faces.
TEST_P(BracketEar, PlateOutline)
{
    const EarCase& c = GetParam();
    DrawBracketEar(dev(), buf(), c.origin.x, c.origin.y, c.origin.z, c.axis.x, c.axis.y, c.axis.z, c.up.x, c.up.y,
                   c.up.z, c.side.x, c.side.y, c.side.z, c.length, c.width);

    ASSERT_EQ(device.draws.size(), 2u);
    EXPECT_EQ(device.draws[0].cullMode, D3DCULL_CW);
    EXPECT_EQ(device.draws[1].cullMode, D3DCULL_CCW);
    const auto& v = device.draws[0].vertices;
    ASSERT_EQ(v.size(), 55u);

    const float w = c.width / 2;
    // Converts plate coordinates to scene coordinates. In the axis_aligned case at(10, -7) is (1 -
    // 7, 2 + 10, 3) = (-6, 12, 3), the expected place of vertex 52.
    auto at = [&](float along, float across) { return Add(c.origin, Add(Scale(c.up, along), Scale(c.side, across))); };
    auto near = [](const Vector3& a, const Vector3& b) { return Length(Sub(a, b)) < 1e-4f; };
    // Fixed points of the outline. Vertex 0 is the fan's centre, 1 to 51 follow the half-disc with
    // 26 at its middle, 52 and 53 are the far corners, and 54 repeats vertex 1 to close the fan.
    // Across the plate tu goes from 0 to 1; tv is 1 at the tip of the bulge, 0.5 at the origin and
    // 0 at the far end, whatever the length.
    const struct {
        int index;
        Vector3 position;
        float tu, tv;
    } fixed[] = {
        {0, c.origin, 0.5f, 0.5f},    {1, at(0, w), 1, 0.5f},      {26, at(-w, 0), 0.5f, 1}, {51, at(0, -w), 0, 0.5f},
        {52, at(c.length, -w), 0, 0}, {53, at(c.length, w), 1, 0}, {54, at(0, w), 1, 0.5f},
    };
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.index);
        EXPECT_TRUE(near(Pos(v[f.index]), f.position));
        EXPECT_NEAR(v[f.index].tu, f.tu, 1e-5f);
        EXPECT_NEAR(v[f.index].tv, f.tv, 1e-5f);
    }
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared without a tolerance, so the caller's axis has to reach the vertices unchanged.
        EXPECT_EQ(Normal(v[i]), c.axis);
        EXPECT_NEAR(Dot(Sub(Pos(v[i]), c.origin), c.axis), 0.0f, 1e-4f);  // flat, in the plate's plane
        // Only the rounded part keeps the distance width / 2 from the origin, 7 for a width of 14;
        // the far corners do not.
        if (i >= 1 && i <= 51) {
            const Vector3 r = Sub(Pos(v[i]), c.origin);
            EXPECT_NEAR(Length(r), w, 1e-4f);
            EXPECT_LE(Dot(r, c.up), 1e-4f);  // the rounded end bulges away from the lug's length
        }
    }
}

// The tilted frame has no zero component, so a swapped or dropped coordinate shows up there even
// where the axis-aligned frame would hide it.
INSTANTIATE_TEST_SUITE_P(Frames, BracketEar,
                         ::testing::Values(EarCase{"axis_aligned", {1, 2, 3}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 10, 14},
                                           EarCase{"tilted",
                                                   {17.36f, 24.43f, 28.37f},
                                                   {2 / 3.0f, 1 / 3.0f, 2 / 3.0f},
                                                   {-2 / 3.0f, 2 / 3.0f, 1 / 3.0f},
                                                   {-1 / 3.0f, -2 / 3.0f, 2 / 3.0f},
                                                   10,
                                                   14},
                                           // shorter than the half-disc's radius: the same 55 vertices
                                           EarCase{"short", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 2, 14}),
                         [](const ::testing::TestParamInfo<EarCase>& info) { return info.param.name; });

}  // namespace
