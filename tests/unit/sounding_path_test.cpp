#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float Tolerance = 1e-4f;

struct NamedVector {
    const char* name;
    Vector3 Parameters::*member;
};

// Every point and direction the calculation writes.
const std::vector<NamedVector> Outputs = {
    {"FocusPoint", &Parameters::FocusPoint},
    {"ChordPoint", &Parameters::ChordPoint},
    {"PipeNormal", &Parameters::PipeNormal},
    {"RayDir", &Parameters::RayDir},
    {"IncidenceNormal", &Parameters::IncidenceNormal},
    {"PipeTangent", &Parameters::PipeTangent},
    {"WaveguideDir", &Parameters::WaveguideDir},
    {"WaveguideSide", &Parameters::WaveguideSide},
    {"WaveguideEnd", &Parameters::WaveguideEnd},
    {"WaveguideBaseEnd", &Parameters::WaveguideBaseEnd},
    {"PiezoEnd", &Parameters::PiezoEnd},
    {"ReflectorPoint", &Parameters::ReflectorPoint},
    {"ReflectorDir", &Parameters::ReflectorDir},
    {"BracketOrigin", &Parameters::BracketOrigin},
    {"BracketAxis", &Parameters::BracketAxis},
    {"BracketSide", &Parameters::BracketSide},
    {"BracketUp", &Parameters::BracketUp},
    {"BracketEarEnd", &Parameters::BracketEarEnd},
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what, float tolerance = Tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ".y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << ".z";
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const SoundingPathScalars& s)
{
    for (float value : {s.HalfChord, s.ChordHeight, s.SignedCosIncidence, s.CosIncidence, s.SinIncidence,
                        s.SinRefraction, s.CosRefraction})
        if (!std::isfinite(value)) return false;
    return true;
}

// Names of the outputs that are NaN or infinite; empty when all are finite.
std::string NonFiniteOutputs(const Parameters& p, const SoundingPathScalars& s)
{
    std::string names;
    for (const auto& output : Outputs)
        if (!IsFinite(p.*output.member)) names += std::string(output.name) + " ";
    if (!IsFinite(s)) names += "scalars";
    return names;
}

std::string Describe(const Parameters& p)
{
    return "R=" + std::to_string(p.RPipe) + " L=" + std::to_string(p.ChordLength) +
        " M=" + std::to_string(p.MDistance) + " F=" + std::to_string(p.ShiftFocus) + " CT=" + std::to_string(p.CTPipe) +
        " CL=" + std::to_string(p.CLPipe) + " CLW=" + std::to_string(p.CLWSpeed) +
        " case=" + std::to_string(p.SoundingCase) + " W=" + std::to_string(p.WLength);
}

class SoundingPathTest : public ::testing::Test {
protected:
    // The store as the editors leave it at their defaults.
    void SetUp() override
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
    }
};

TEST_F(SoundingPathTest, EditorDefaultsGiveTheWorkedExample)
{
    const SoundingPathScalars s = CalcSoundingPath(Params);

    EXPECT_EQ(Params.PathValid, 1);
    EXPECT_NEAR(s.HalfChord, 11.5f, Tolerance);
    EXPECT_NEAR(s.ChordHeight, 21.0654f, Tolerance);
    EXPECT_NEAR(s.SignedCosIncidence, 0.2325f, Tolerance);
    EXPECT_NEAR(s.CosIncidence, 0.2325f, Tolerance);
    EXPECT_NEAR(s.SinIncidence, 0.9726f, Tolerance);
    EXPECT_NEAR(s.SinRefraction, 0.8174f, Tolerance);
    EXPECT_NEAR(s.CosRefraction, 0.5760f, Tolerance);

    const std::vector<std::pair<Vector3 Parameters::*, Vector3>> expected = {
        {&Parameters::FocusPoint, {0, 21.0f, 0}},
        {&Parameters::ChordPoint, {11.5f, 21.0654f, 21.0f}},
        {&Parameters::PipeNormal, {0.4792f, 0.8777f, 0}},
        {&Parameters::RayDir, {0.4803f, 0.0027f, 0.8771f}},
        {&Parameters::ReflectorPoint, {0, 21.0f, 0}},
        {&Parameters::ReflectorDir, {0, 0.0031f, 1.0f}},
        {&Parameters::IncidenceNormal, {0.7915f, -0.4321f, -0.4321f}},
        {&Parameters::PipeTangent, {-0.3793f, 0.2071f, -0.9018f}},
        {&Parameters::WaveguideDir, {0.5860f, 0.3363f, 0.7372f}},
        {&Parameters::WaveguideSide, {0.1732f, 0.8368f, -0.5194f}},
        {&Parameters::WaveguideEnd, {17.3604f, 24.4285f, 28.3719f}},
        {&Parameters::WaveguideBaseEnd, {18.5325f, 25.1011f, 29.8463f}},
        {&Parameters::PiezoEnd, {18.7669f, 25.2356f, 30.1411f}},
        {&Parameters::BracketOrigin, {17.3604f, 24.4285f, 28.3719f}},
        {&Parameters::BracketAxis, {0.5860f, 0.3363f, 0.7372f}},
        {&Parameters::BracketSide, {-0.4977f, 0.8673f, 0}},
        {&Parameters::BracketUp, {-0.6394f, -0.3669f, 0.6757f}},
        {&Parameters::BracketEarEnd, {10.9666f, 20.7593f, 35.1288f}},
    };
    for (const auto& [member, value] : expected) {
        const auto named =
            std::find_if(Outputs.begin(), Outputs.end(), [&](const NamedVector& o) { return o.member == member; });
        ExpectNear(Params.*member, value, named->name);
    }
}

TEST_F(SoundingPathTest, LongitudinalWavesUseThePipesLongitudinalSpeed)
{
    // Any case other than 0 is case L.
    for (int soundingCase : {1, 2}) {
        SCOPED_TRACE(soundingCase);
        Params.SoundingCase = soundingCase;
        const SoundingPathScalars s = CalcSoundingPath(Params);
        EXPECT_NEAR(s.SinRefraction, 0.4486f, Tolerance);
        ExpectNear(Params.WaveguideDir, {0.5984f, 0.6915f, 0.4046f}, "WaveguideDir");
        ExpectNear(Params.WaveguideEnd, {17.4840f, 27.9808f, 25.0458f}, "WaveguideEnd");
        EXPECT_EQ(Params.PathValid, 1);
    }
}

TEST_F(SoundingPathTest, WithoutRefractedWaveTheWaveguideLiesAlongTheSurface)
{
    Params.CTPipe = 2000.0f;
    const SoundingPathScalars s = CalcSoundingPath(Params);

    EXPECT_EQ(s.SinRefraction, 1.0f);
    EXPECT_EQ(s.CosRefraction, 0.0f);
    EXPECT_EQ(Params.PathValid, 0);
    ExpectNear(Params.WaveguideDir, {0.3793f, -0.2071f, 0.9018f}, "WaveguideDir");
    const Vector3& t = Params.PipeTangent;
    ExpectNear(Params.WaveguideDir, {-t.x, -t.y, -t.z}, "WaveguideDir against PipeTangent");
}

TEST_F(SoundingPathTest, RayMeetingTheSurfaceFromOutsideIsRefractedFromItsAbsoluteCosine)
{
    Params.ShiftFocus = 30.0f;  // F * y_c > R^2
    const SoundingPathScalars s = CalcSoundingPath(Params);

    EXPECT_EQ(Params.PathValid, 0);
    EXPECT_NEAR(s.SignedCosIncidence, -0.0912f, Tolerance);
    EXPECT_NEAR(s.CosIncidence, 0.0912f, Tolerance);

    // Snell's law from |cos I|: the waveguide makes angle W with the outward normal, in the plane
    // of incidence, continuing the ray's tangential part.
    const double sinW = std::sqrt(1.0 - double(s.SignedCosIncidence) * s.SignedCosIncidence) * 2740.0 / 3260.0;
    const Vector3& w = Params.WaveguideDir;
    EXPECT_NEAR(DotProduct(w, Params.PipeNormal), std::sqrt(1.0 - sinW * sinW), Tolerance);
    EXPECT_NEAR(DotProduct(w, Params.PipeTangent), -sinW, Tolerance);
    EXPECT_NEAR(DotProduct(w, Params.IncidenceNormal), 0.0f, Tolerance);
    ExpectNear(w, {0.6772f, 0.2538f, 0.6907f}, "WaveguideDir");
}

TEST_F(SoundingPathTest, ChordGeometries)
{
    struct Case {
        const char* name;
        float chordLength;
        float mDistance;
        Flag pathValid;
        Vector3 chordPoint;
        Vector3 pipeNormal;
        Vector3 incidenceNormal;  // checked when not zero
        Vector3 bracketSide;  // checked when not zero
    };
    const std::vector<Case> cases = {
        // The ray from the focus to the chord's end crosses the bore.
        {"chord across the whole diameter", 48.0f, 21.0f, 0, {24.0f, 0, 21.0f}, {1, 0, 0}, {}, {}},
        {"no chord, reflector below", 0.0f, 21.0f, 1, {0, 24.0f, 21.0f}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}},
        {"no chord, reflector above", 0.0f, -21.0f, 1, {0, 24.0f, -21.0f}, {0, 1, 0}, {-1, 0, 0}, {-1, 0, 0}},
        // A chord longer than the pipe is raised to the top of the pipe.
        {"chord wider than the pipe", 60.0f, 21.0f, 0, {30.0f, 24.0f, 21.0f}, {0.7809f, 0.6247f, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Params.ChordLength = c.chordLength;
        Params.MDistance = c.mDistance;
        CalcSoundingPath(Params);
        EXPECT_EQ(Params.PathValid, c.pathValid);
        ExpectNear(Params.ChordPoint, c.chordPoint, "ChordPoint");
        ExpectNear(Params.PipeNormal, c.pipeNormal, "PipeNormal");
        if (c.incidenceNormal != Vector3{}) ExpectNear(Params.IncidenceNormal, c.incidenceNormal, "IncidenceNormal");
        if (c.bracketSide != Vector3{}) ExpectNear(Params.BracketSide, c.bracketSide, "BracketSide");
    }
}

TEST_F(SoundingPathTest, PathValidHoldsUntilTheNextRun)
{
    CalcSoundingPath();
    EXPECT_EQ(Params.PathValid, 1);

    Params.CTPipe = 2000.0f;
    CalcSoundingPath();
    EXPECT_EQ(Params.PathValid, 0);

    // Mending the input alone changes nothing; the next run does.
    Params.CTPipe = 3260.0f;
    EXPECT_EQ(Params.PathValid, 0);
    CalcSoundingPath();
    EXPECT_EQ(Params.PathValid, 1);

    // A chord that does not fit marks the path at the start and nothing later clears it.
    Params.ChordLength = 60.0f;
    CalcSoundingPath();
    EXPECT_EQ(Params.PathValid, 0);
}

TEST_F(SoundingPathTest, EveryRunRewritesEveryOutput)
{
    Parameters fresh = Params;
    CalcSoundingPath(fresh);

    for (const auto& output : Outputs) Params.*output.member = {999.0f, -999.0f, 999.0f};
    Params.PathValid = 0;
    CalcSoundingPath();

    EXPECT_EQ(Params.PathValid, 1);
    for (const auto& output : Outputs) EXPECT_EQ(Params.*output.member, fresh.*output.member) << output.name;
}

TEST_F(SoundingPathTest, RayAlongThePipeNormalStaysFinite)
{
    // With the focus at the centre and the chord in its plane the ray runs along the normal;
    // here rounding puts cos I just above 1.
    Params.RPipe = 1.25f;
    Params.ChordLength = 0.5f;
    Params.MDistance = 0.0f;
    Params.ShiftFocus = 0.0f;
    const SoundingPathScalars s = CalcSoundingPath(Params);

    ASSERT_GT(s.SignedCosIncidence, 1.0f) << "this geometry no longer rounds above 1; pick another";
    EXPECT_EQ(s.SinIncidence, 0.0f);
    EXPECT_EQ(s.SinRefraction, 0.0f);
    EXPECT_EQ(NonFiniteOutputs(Params, s), "");
    // Refracted, though the focus at the centre lies in the bore.
    EXPECT_FALSE(s.RayFromOutside || s.NoRefractedWave);
    EXPECT_TRUE(s.FocusOutsideWall);
    ExpectNear(Params.WaveguideDir, Params.PipeNormal, "WaveguideDir");
}

TEST_F(SoundingPathTest, PipeOfNoDiameterGivesFiniteInvalidPath)
{
    struct Case {
        float chordLength;
        Vector3 pipeNormal;
    };
    for (const Case& c : {Case{0.0f, {0, 1, 0}}, Case{10.0f, {1, 0, 0}}}) {
        SCOPED_TRACE(c.chordLength);
        Params.RPipe = 0.0f;
        Params.RPipeIn = 0.0f;
        Params.ChordLength = c.chordLength;
        Params.PathValid = 1;
        const SoundingPathScalars s = CalcSoundingPath(Params);
        EXPECT_EQ(Params.PathValid, 0);
        EXPECT_EQ(NonFiniteOutputs(Params, s), "");
        ExpectNear(Params.PipeNormal, c.pipeNormal, "PipeNormal");
    }
}

TEST_F(SoundingPathTest, NoInputWithinTheEditorsLimitsGivesNonFiniteOutputs)
{
    const float radii[] = {0.0f, 0.25f, 1.25f, 24.0f, 1000.0f};
    const float chordShares[] = {0.0f, 0.25f, 0.5f, 1.0f};  // of the diameter, which the editor allows at most
    const float chordsBeyondPipe[] = {2000.0f};  // the chord control's own limit
    const float distances[] = {-2000.0f, -21.0f, 0.0f, 21.0f, 2000.0f};
    const float shifts[] = {-1000.0f, -21.0f, 0.0f, 21.0f, 30.0f, 1000.0f};
    const float speeds[] = {500.0f, 3260.0f, 8000.0f};
    struct Lengths {
        float w, wd, pep, sc;
    };
    const Lengths lengths[] = {{0.5f, 0.5f, 0.05f, 0.5f}, {2000.0f, 2000.0f, 20.0f, 2000.0f}};

    int runs = 0;
    int invalid = 0;
    for (float r : radii) {
        std::vector<float> chords;
        for (float share : chordShares) chords.push_back(share * 2.0f * r);
        chords.insert(chords.end(), std::begin(chordsBeyondPipe), std::end(chordsBeyondPipe));
        for (float l : chords)
            for (float m : distances)
                for (float f : shifts)
                    for (float pipeSpeed : speeds)
                        for (float waveguideSpeed : speeds)
                            for (int soundingCase : {0, 1})
                                for (const Lengths& len : lengths) {
                                    Parameters p = Params;
                                    p.RPipe = r;
                                    p.ChordLength = l;
                                    p.MDistance = m;
                                    p.ShiftFocus = f;
                                    p.CTPipe = pipeSpeed;
                                    p.CLPipe = 8500.0f - pipeSpeed;
                                    p.CLWSpeed = waveguideSpeed;
                                    p.SoundingCase = soundingCase;
                                    p.WLength = len.w;
                                    p.WDLength = len.wd;
                                    p.PEPLength = len.pep;
                                    p.ScLength = len.sc;
                                    const SoundingPathScalars s = CalcSoundingPath(p);
                                    ++runs;
                                    invalid += p.PathValid == 0;
                                    const std::string bad = NonFiniteOutputs(p, s);
                                    if (!bad.empty()) {
                                        ADD_FAILURE() << Describe(p) << ": " << bad;
                                        return;
                                    }
                                }
    }
    // The grid reaches both outcomes, so it is not only exercising one branch.
    EXPECT_GT(invalid, 0);
    EXPECT_LT(invalid, runs);
}

TEST(RecommendedGeometryTest, ChordThroughTheMiddleOfTheWall)
{
    struct Case {
        float rPipe, rPipeIn;
        std::optional<float> chordLength;
        float shiftFocus;
    };
    const std::vector<Case> cases = {
        {24.0f, 18.0f, 23.2379f, 21.0f},  // editor defaults
        {24.0f, -6.0f, 44.4972f, 9.0f},  // wall thicker than the radius
        {24.0f, -72.0f, 0.0f, -24.0f},  // middle of the wall exactly on the outer circle
        {24.0f, -80.0f, std::nullopt, -28.0f},  // beyond it: no real chord
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rPipe) + " " + std::to_string(c.rPipeIn));
        const RecommendedGeometry g = RecommendedChordAndShift(c.rPipe, c.rPipeIn);
        EXPECT_NEAR(g.ShiftFocus, c.shiftFocus, Tolerance);
        ASSERT_EQ(g.ChordLength.has_value(), c.chordLength.has_value());
        if (c.chordLength) {
            EXPECT_NEAR(*g.ChordLength, *c.chordLength, Tolerance);
        }
    }
}

TEST(Vector3Test, Operations)
{
    const Vector3 a = MakeVector3(1.0f, 2.0f, 3.0f);
    const Vector3 b = MakeVector3(-4.0f, 5.0f, 0.5f);
    EXPECT_EQ(a, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(CrossProduct(a, b),
              (Vector3{2.0f * 0.5f - 3.0f * 5.0f, 3.0f * -4.0f - 1.0f * 0.5f, 1.0f * 5.0f - 2.0f * -4.0f}));
    EXPECT_EQ(CrossProduct(MakeVector3(1, 0, 0), MakeVector3(0, 1, 0)), MakeVector3(0, 0, 1));
    EXPECT_EQ(DotProduct(a, b), -4.0f + 10.0f + 1.5f);

    ExpectNear(Normalize(MakeVector3(3.0f, 0.0f, -4.0f)), {0.6f, 0.0f, -0.8f}, "Normalize", 1e-7f);
    EXPECT_EQ(Normalize(Vector3{}), Vector3{});
    ExpectNear(Normalize(MakeVector3(1e-20f, 0.0f, 0.0f)), {1.0f, 0.0f, 0.0f}, "tiny vector", 1e-6f);
}

}  // namespace
