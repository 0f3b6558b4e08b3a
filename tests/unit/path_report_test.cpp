// The path report against figures worked out here in double precision from the inputs alone,
// and against the worked example's rounded angles.
#include "model/PathReport.h"
#include "model/SoundingPath.h"
#include "report/ReportTable.h"
#include "tests/support/EditorDefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct V {
    double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(double k, V v) { return {k * v.x, k * v.y, k * v.z}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(V v) { return std::sqrt(Dot(v, v)); }
V Unit(V v) { return (1 / Length(v)) * v; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The path as geometry: the chord end on the outer circle, the ray from the focus to it, Snell's
// law between the pipe and the waveguide.
struct Expected {
    std::vector<PathFault> faults;
    double incidence = 0, refraction = 0, pipeSpeed = 0;
    bool critical = false;
    double criticalAngle = 0, margin = 0;
    V chordPoint, waveguideDir, waveguideEnd, piezoEnd;
    double toAxis = 0, toNormal = 0, rayLength = 0, twinDistance = 0, piezoHeight = 0;
};

Expected Work(const Parameters& p)
{
    Expected e;
    const double R = p.RPipe, h = p.ChordLength / 2.0, M = p.MDistance, F = p.ShiftFocus;
    const bool fits = R >= h;
    const double yc = fits ? std::sqrt(R * R - h * h) : R;
    const V n = (h == 0 && yc == 0) ? V{0, 1, 0} : Unit({h, yc, 0});
    const V focus{0, F, 0};
    e.chordPoint = {h, yc, M};
    const V ray = Unit(e.chordPoint - focus);
    const double cosI = Dot(n, ray);
    const double sinI = std::sqrt(1 - cosI * cosI);
    e.pipeSpeed = p.SoundingCase == 0 ? p.CTPipe : p.CLPipe;
    const double cw = p.CLWSpeed;
    const double sinW = sinI * cw / e.pipeSpeed;

    if (R == 0) e.faults.push_back(PathFault::NoPipeDiameter);
    if (!fits) e.faults.push_back(PathFault::ChordTooLong);
    if (cosI < 0) e.faults.push_back(PathFault::RayFromOutside);
    if (sinW > 1) e.faults.push_back(PathFault::NoRefractedWave);

    e.incidence = Degrees(std::acos(std::fabs(cosI)));
    e.refraction = Degrees(std::asin(std::min(sinW, 1.0)));
    e.critical = e.pipeSpeed < cw;
    if (e.critical) {
        e.criticalAngle = Degrees(std::asin(e.pipeSpeed / cw));
        e.margin = e.criticalAngle - e.incidence;
    }

    const double clampedSinW = std::min(sinW, 1.0);
    const V tangent = Unit(cosI * n - ray);
    e.waveguideDir = Unit(std::sqrt(1 - clampedSinW * clampedSinW) * n - clampedSinW * tangent);
    e.waveguideEnd = e.chordPoint + double(p.WLength) * e.waveguideDir;
    e.piezoEnd = e.chordPoint + double(p.WLength + p.WDLength + p.PEPLength) * e.waveguideDir;
    const V piezoCentre = e.chordPoint + (p.WLength + p.WDLength + p.PEPLength / 2.0) * e.waveguideDir;

    e.toAxis = Degrees(std::acos(std::fabs(e.waveguideDir.z)));
    e.toNormal = Degrees(std::acos(Dot(e.waveguideDir, n)));
    e.rayLength = Length(e.chordPoint - focus);
    e.twinDistance = 2 * std::fabs(piezoCentre.x);
    e.piezoHeight = std::hypot(piezoCentre.x, piezoCentre.y) - R;
    return e;
}

void ExpectNear(const Vector3& actual, V expected, const char* what)
{
    constexpr double Tolerance = 2e-3; // millimetres, single against double precision
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class PathReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
    }
    void TearDown() override { Params = Parameters{}; }
};

TEST_F(PathReportTest, FiguresMatchTheGeometryWorkedOutIndependently)
{
    struct Case {
        const char* name;
        std::function<void(Parameters&)> change;
    };
    const std::vector<Case> cases = {
        {"editors' defaults, valid", [](Parameters&) {}},
        {"case L, valid", [](Parameters& p) { p.SoundingCase = 1; }},
        {"chord across the whole diameter", [](Parameters& p) { p.ChordLength = 48.0f; }},
        {"no chord", [](Parameters& p) { p.ChordLength = 0.0f; }},
        {"chord longer than the diameter", [](Parameters& p) { p.ChordLength = 60.0f; }},
        {"ray meets the surface from outside", [](Parameters& p) { p.ShiftFocus = 30.0f; }},
        {"beyond the critical angle", [](Parameters& p) { p.CTPipe = 2000.0f; }},
        {"critical angle not reached", [](Parameters& p) { p.CTPipe = 2730.0f; }},
        {"pipe of no diameter", [](Parameters& p) { p.RPipe = 0.0f; }},
        {"pipe of no diameter and no chord", [](Parameters& p) {
             p.RPipe = 0.0f;
             p.ChordLength = 0.0f;
         }},
    };
    constexpr double AngleTolerance = 1e-3; // degrees
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parameters p = Params;
        c.change(p);
        CalcSoundingPath(p);
        const PathReport r = MakePathReport(p);
        const Expected e = Work(p);

        EXPECT_EQ(r.Faults, e.faults);
        EXPECT_EQ(r.PathValid, e.faults.empty());
        EXPECT_NEAR(r.IncidenceAngle, e.incidence, AngleTolerance);
        EXPECT_NEAR(r.RefractionAngle, e.refraction, AngleTolerance);
        EXPECT_EQ(r.TransverseCase, p.SoundingCase == 0);
        EXPECT_EQ(r.PipeSpeed, e.pipeSpeed);
        EXPECT_EQ(r.WaveguideSpeed, p.CLWSpeed);
        ASSERT_EQ(r.CriticalAngle.has_value(), e.critical);
        ASSERT_EQ(r.CriticalMargin.has_value(), e.critical);
        if (e.critical) {
            EXPECT_NEAR(*r.CriticalAngle, e.criticalAngle, AngleTolerance);
            EXPECT_NEAR(*r.CriticalMargin, e.margin, AngleTolerance);
            EXPECT_EQ(*r.CriticalMargin < 0, r.RefractionAngle == 90.0);
        }

        ExpectNear(r.FocusPoint, {0, p.ShiftFocus, 0}, "FocusPoint");
        ExpectNear(r.ChordPoint, e.chordPoint, "ChordPoint");
        ExpectNear(r.WaveguideDir, e.waveguideDir, "WaveguideDir");
        ExpectNear(r.WaveguideEnd, e.waveguideEnd, "WaveguideEnd");
        ExpectNear(r.PiezoEnd, e.piezoEnd, "PiezoEnd");
        EXPECT_NEAR(r.WaveguideToPipeAxis, e.toAxis, AngleTolerance);
        EXPECT_NEAR(r.WaveguideToPipeNormal, e.toNormal, AngleTolerance);
        EXPECT_NEAR(r.RayLength, e.rayLength, 1e-3);
        EXPECT_NEAR(r.PiezoTwinDistance, e.twinDistance, 2e-3);
        EXPECT_NEAR(r.PiezoHeight, e.piezoHeight, 2e-3);
    }
}

TEST_F(PathReportTest, WorkedExampleAngles)
{
    CalcSoundingPath(Params);
    PathReport r = MakePathReport(Params);
    EXPECT_NEAR(r.IncidenceAngle, 76.55, 0.005);
    EXPECT_NEAR(r.RefractionAngle, 54.83, 0.005);
    // Away from a clamp the waveguide keeps angle W to the normal.
    EXPECT_NEAR(r.WaveguideToPipeNormal, r.RefractionAngle, 1e-3);
    EXPECT_FALSE(r.CriticalAngle); // 3260 m/s in the pipe is faster than 2740 in the waveguide

    Params.SoundingCase = 1;
    CalcSoundingPath(Params);
    r = MakePathReport(Params);
    EXPECT_NEAR(r.RefractionAngle, 26.66, 0.005);
}

TEST(FormatFixed, DecimalsSeparatorAndSign)
{
    struct Case {
        double value;
        int decimals;
        const char* separator;
        const char* text;
    } cases[] = {
        {76.5543, 2, ".", "76.55"}, {76.5543, 2, ",", "76,55"}, {-29.666, 2, ",", "-29,67"},
        {-0.0001, 2, ".", "0.00"},  {-0.0, 4, ".", "0.0000"},   {3260, 1, ",", "3260,0"},
        {0.0005, 3, ".", "0.001"},  {12.5, 0, ",", "12"},        {21.06541, 3, ",", "21,065"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), c.text) << c.value << " " << c.decimals;
}

} // namespace
