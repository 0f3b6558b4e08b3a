// The path report against figures worked out here in double precision from the inputs alone,
// and against the start project's rounded angles.
#include "model/PathReport.h"
#include "model/SoundingPath.h"
#include "report/ReportTable.h"
#include "tests/support/EditorDefaults.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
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
    // The wall, from sampling the ray and the reflector's rims in the cross-section.
    double focusRadius = 0, closest = 0, closestAt = 0, rayInWall = 0;
    std::optional<double> wallAlongRay, reflectorInner, reflectorOuter;
};

double Radius(V v) { return std::hypot(v.x, v.y); }

// How the ray, the line back from the chord point and the reflector's hole lie in the wall,
// by walking them in small steps.
void WorkWall(const Parameters& p, V focus, double yc, Expected& e)
{
    const double R = p.RPipe, Rin = p.RPipeIn;
    auto inWall = [&](V q) { return Radius(q) >= Rin - 1e-9 && Radius(q) <= R + 1e-9; };
    e.focusRadius = Radius(focus);

    constexpr int Steps = 100000;
    e.closest = Radius(focus);
    for (int i = 0; i <= Steps; ++i) {
        const double t = double(i) / Steps;
        const V q = focus + t * (e.chordPoint - focus);
        if (Radius(q) < e.closest) {
            e.closest = Radius(q);
            e.closestAt = t * e.rayLength;
        }
        if (i > 0 && inWall(q) && inWall(focus + (t - 1.0 / Steps) * (e.chordPoint - focus)))
            e.rayInWall += e.rayLength / Steps;
    }

    const V back = Unit(focus - e.chordPoint);
    if (inWall(e.chordPoint) && std::hypot(back.x, back.y) > 0) {
        constexpr double Step = 1e-3;
        int n = 0;
        while (inWall(e.chordPoint + ((n + 1) * Step) * back)) ++n;
        e.wallAlongRay = n * Step;
    }

    // The hole is the hull of its two end rims; its axis has no X part.
    V axis;
    double from = 0, to = p.ReflLength;
    switch (p.ReflectorKind) {
    case 1:
        axis = {0, 0, 1};
        break;
    case 2:
        axis = Unit({0, yc - p.ShiftFocus, p.MDistance});
        break;
    case 3:
        axis = {0, 1, 0}, from = -p.ReflLength / 2.0, to = p.ReflLength / 2.0;
        break;
    default:
        return;
    }
    const V across{0, axis.z, -axis.y};
    double yMin = 1e300, yMax = -1e300, outer = 0;
    for (double s : {from, to})
        for (int i = 0; i < 3600; ++i) {
            const double a = i * std::numbers::pi / 1800;
            const V q = focus - s * axis + (p.ReflDiameter / 2.0) * (std::cos(a) * V{1, 0, 0} + std::sin(a) * across);
            yMin = std::min(yMin, q.y);
            yMax = std::max(yMax, q.y);
            outer = std::max(outer, Radius(q));
        }
    e.reflectorInner = yMin > 0 ? yMin : yMax < 0 ? -yMax : 0;
    e.reflectorOuter = outer;
}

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

    e.rayLength = Length(e.chordPoint - focus);
    WorkWall(p, focus, yc, e);
    const double Rin = p.RPipeIn;
    if (R == 0) e.faults.push_back(PathFault::NoPipeDiameter);
    if (R > 0 && Rin <= 0) e.faults.push_back(PathFault::WallNotThinnerThanRadius);
    if (!fits) e.faults.push_back(PathFault::ChordTooLong);
    if (e.focusRadius < Rin || e.focusRadius > R) e.faults.push_back(PathFault::FocusOutsideWall);
    if (cosI < 0) e.faults.push_back(PathFault::RayFromOutside);
    if (e.closest < Rin) e.faults.push_back(PathFault::RayLeavesWall);
    if (sinW > 1) e.faults.push_back(PathFault::NoRefractedWave);
    if (e.reflectorInner && (*e.reflectorInner < Rin || *e.reflectorOuter > R))
        e.faults.push_back(PathFault::ReflectorOutsideWall);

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
    e.twinDistance = 2 * std::fabs(piezoCentre.x);
    e.piezoHeight = std::hypot(piezoCentre.x, piezoCentre.y) - R;
    return e;
}

void ExpectNear(const Vector3& actual, V expected, const char* what)
{
    constexpr double Tolerance = 2e-3;  // millimetres, single against double precision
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

// The chord whose ray from a focus at height f just touches the inner surface: the tangent from
// the focus to the inner circle, carried on to the outer one.
float GrazingChord(double R, double Rin, double f)
{
    const double cosA = Rin / f, sinA = std::sqrt(1 - cosA * cosA);
    return float(2 * (Rin * sinA + std::sqrt(R * R - Rin * Rin) * cosA));
}

TEST_F(PathReportTest, FiguresMatchTheGeometryWorkedOutIndependently)
{
    using enum PathFault;
    struct Case {
        const char* name;
        std::function<void(Parameters&)> change;
        std::optional<std::vector<PathFault>> faults = {};  // when given, exactly these
    };
    const float grazing = GrazingChord(24, 18, 21);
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
        // No bore: a negative inner radius would put everything "in the wall", a valid path.
        {"wall as thick as the radius", [](Parameters& p) { p.RPipeIn = 0.0f; },
         std::vector{PathFault::WallNotThinnerThanRadius}},
        {"wall thicker than the radius", [](Parameters& p) { p.RPipeIn = -6.0f; },
         std::vector{PathFault::WallNotThinnerThanRadius}},
        {"pipe of no diameter and no chord",
         [](Parameters& p) {
             p.RPipe = 0.0f;
             p.ChordLength = 0.0f;
         }},
        {"DN200 with the focus in the bore",
         [](Parameters& p) {
             p.RPipe = 109.55f;
             p.RPipeIn = 101.35f;
             p.ChordLength = 194.3f;
             p.MDistance = 97.2f;
             p.ShiftFocus = 50.7f;
         },
         std::vector{FocusOutsideWall, RayLeavesWall, ReflectorOutsideWall}},
        {"ray just short of the inner surface", [=](Parameters& p) { p.ChordLength = 0.99f * grazing; },
         std::vector<PathFault>{}},
        {"ray just into the bore", [=](Parameters& p) { p.ChordLength = 1.01f * grazing; }, std::vector{RayLeavesWall}},
        {"hole wider than the wall", [](Parameters& p) { p.ReflDiameter = 8.0f; }, std::vector{ReflectorOutsideWall}},
        {"vertical cylinder longer than the wall",
         [](Parameters& p) {
             p.ReflectorKind = 3;
             p.ReflLength = 8.0f;
         },
         std::vector{ReflectorOutsideWall}},
        {"hole along a steep ray reaching the bore",
         [](Parameters& p) {
             p.ReflectorKind = 2;
             p.ShiftFocus = 19.0f;
             p.MDistance = 2.0f;
             p.ReflDiameter = 1.8f;
             p.ReflLength = 4.0f;
         },
         std::vector{ReflectorOutsideWall}},
        {"the same hole along the pipe fits",
         [](Parameters& p) {
             p.ShiftFocus = 19.0f;
             p.MDistance = 2.0f;
             p.ReflDiameter = 1.8f;
             p.ReflLength = 4.0f;
         },
         std::vector<PathFault>{}},
    };
    constexpr double AngleTolerance = 1e-3;  // degrees
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parameters p = Params;
        c.change(p);
        CalcSoundingPath(p);
        const PathReport r = MakePathReport(p);
        const Expected e = Work(p);

        if (c.faults) {
            EXPECT_EQ(e.faults, *c.faults) << "the worked geometry";
        }
        EXPECT_EQ(r.Faults, e.faults);
        EXPECT_EQ(r.PathValid, e.faults.empty());
        EXPECT_EQ(p.PathValid, e.faults.empty());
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

        const double R = p.RPipe, Rin = p.RPipeIn;
        EXPECT_NEAR(r.ChordHeight, e.chordPoint.y, 1e-3);
        ASSERT_EQ(r.ChordHeightShare.has_value(), R > 0);
        if (R > 0) {
            EXPECT_NEAR(*r.ChordHeightShare, e.chordPoint.y / R, 1e-6);
        }
        EXPECT_NEAR(r.Wall.FocusRadius, e.focusRadius, 1e-3);
        EXPECT_NEAR(r.Wall.RayClosestRadius, e.closest, 2e-3);
        EXPECT_NEAR(r.Wall.RayClosestAt, e.closestAt, 5e-3);
        ASSERT_EQ(r.RayIntrusionDepth.has_value(), e.closest < Rin);
        ASSERT_EQ(r.RayIntrusionAt.has_value(), e.closest < Rin);
        if (e.closest < Rin) {
            EXPECT_NEAR(*r.RayIntrusionDepth, Rin - e.closest, 2e-3);
            EXPECT_NEAR(*r.RayIntrusionAt, e.closestAt, 5e-3);
        }
        EXPECT_NEAR(r.Wall.RayInWall, e.rayInWall, 3 * e.rayLength / 100000 + 1e-3);
        ASSERT_EQ(r.Wall.WallAlongRay.has_value(), e.wallAlongRay.has_value());
        if (e.wallAlongRay) {
            EXPECT_NEAR(*r.Wall.WallAlongRay, *e.wallAlongRay, 3e-3);
        }
        ASSERT_EQ(r.Wall.ReflectorInnerRadius.has_value(), e.reflectorInner.has_value());
        if (e.reflectorInner) {
            EXPECT_NEAR(*r.Wall.ReflectorInnerRadius, *e.reflectorInner, 1e-3);
            EXPECT_NEAR(*r.Wall.ReflectorOuterRadius, *e.reflectorOuter, 1e-3);
        }

        // Microseconds: millimetres over metres per second, times a thousand.
        const double cw = p.CLWSpeed;
        ASSERT_TRUE(r.WallTime && r.RodTime && r.BaseTime && r.RoundTripTime);
        EXPECT_NEAR(*r.WallTime, e.rayInWall / e.pipeSpeed * 1e3, 1e-3);
        EXPECT_NEAR(*r.RodTime, p.WLength / cw * 1e3, 1e-9);
        EXPECT_NEAR(*r.BaseTime, p.WDLength / cw * 1e3, 1e-9);
        EXPECT_NEAR(*r.RoundTripTime, 2e3 * (e.rayInWall / e.pipeSpeed + (p.WLength + p.WDLength) / cw), 2e-3);

        const double middle = (R + Rin) / 2;
        EXPECT_NEAR(r.RecommendedShiftFocus, middle, 1e-4);
        ASSERT_EQ(r.RecommendedChordLength.has_value(), R >= middle);
        if (R >= middle) {
            EXPECT_NEAR(*r.RecommendedChordLength, 2 * std::sqrt(R * R - middle * middle), 1e-3);
        }
        EXPECT_EQ(r.ChordLength, p.ChordLength);
        EXPECT_EQ(r.ShiftFocus, p.ShiftFocus);
    }
}

TEST_F(PathReportTest, EditorDefaultsTravelTimes)
{
    // A ray of 23.9427 mm wholly in the wall at 3260 m/s; rod 10 mm and base 2 mm at 2740 m/s.
    CalcSoundingPath(Params);
    const PathReport r = MakePathReport(Params);
    EXPECT_NEAR(r.Wall.RayInWall, 23.9427, 1e-3);
    EXPECT_NEAR(*r.WallTime, 7.3444, 1e-3);
    EXPECT_NEAR(*r.RodTime, 3.6496, 1e-3);
    EXPECT_NEAR(*r.BaseTime, 0.7299, 1e-3);
    EXPECT_NEAR(*r.RoundTripTime, 23.4479, 2e-3);
}

TEST_F(PathReportTest, StartProjectAngles)
{
    CalcSoundingPath(Params);
    PathReport r = MakePathReport(Params);
    EXPECT_NEAR(r.IncidenceAngle, 76.55, 0.005);
    EXPECT_NEAR(r.RefractionAngle, 54.83, 0.005);
    // Away from a clamp the waveguide keeps angle W to the normal.
    EXPECT_NEAR(r.WaveguideToPipeNormal, r.RefractionAngle, 1e-3);
    EXPECT_FALSE(r.CriticalAngle);  // 3260 m/s in the pipe is faster than 2740 in the waveguide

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
        {0.0005, 3, ".", "0.001"},  {12.5, 0, ",", "12"},       {21.06541, 3, ",", "21,065"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), c.text) << c.value << " " << c.decimals;
}

}  // namespace
