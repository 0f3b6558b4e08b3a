// The temperature and tolerance analysis against a build worked out here the direct way: the
// whole transducer turned round the pipe's axis and moved along it, the speeds from their
// coefficients, Snell's law at the cut angle and the hole's distance from the new ray's line.
#include "model/SoundingPath.h"
#include "model/tolerance/ToleranceAnalysis.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/WorkedVectors.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

V TurnZ(V v, double a) { return {std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y, v.z}; }

struct Worked {
    double pipeSpeed = 0, waveguideSpeed = 0;
    std::optional<double> incidence, miss;  // none without a refracted wave
};

// One build at one temperature, from the entered values alone.
Worked Work(const Parameters& p, const Deviation& dev, double temperature)
{
    const double R = p.RPipe, h = p.ChordLength / 2.0;
    const V focus{0, p.ShiftFocus, 0};
    const V chord{h, std::sqrt(R * R - h * h), p.MDistance};
    const V n = Unit({chord.x, chord.y, 0});
    const V ray = Unit(chord - focus);
    const double cosI = Dot(n, ray), sinI = std::sqrt(1 - cosI * cosI);
    const V t = Unit(cosI * n - ray);
    const bool transverse = p.SoundingCase == 0;
    const double cp = transverse ? p.CTPipe : p.CLPipe, cw = p.CLWSpeed;
    const double kp = transverse ? p.CTPipePerKelvin : p.CLPipePerKelvin, kw = p.CLWSpeedPerKelvin;
    const double W = std::asin(sinI * cw / cp);

    Worked w;
    const double dT = temperature - p.DesignTemperature;
    w.pipeSpeed = cp * (1 + dev.PipeSpeedPercent / 100) + (kp > NoSpeedCoefficient ? kp * dT : 0);
    w.waveguideSpeed = cw * (1 + dev.WaveguideSpeedPercent / 100) + (kw > NoSpeedCoefficient ? kw * dT : 0);
    const double sinI2 = std::sin(W + Radians(dev.RodAngle)) * w.pipeSpeed / w.waveguideSpeed;
    if (sinI2 > 1) return w;
    // The transducer turned by the arc over the radius and moved along the axis.
    const double turn = dev.ChordEnd / R;
    const V movedChord = TurnZ(chord, turn) + V{0, 0, dev.M};
    const V dir = -std::sqrt(1 - sinI2 * sinI2) * TurnZ(n, turn) + sinI2 * TurnZ(t, turn);
    const V hole = focus + V{dev.HoleX, dev.HoleY, 0};
    w.incidence = Degrees(std::asin(sinI2));
    w.miss = Length(Cross(hole - movedChord, dir));
    return w;
}

// A DN150 steel pipe with a PEEK rod, the usual chord through the middle of the wall.
void SteelPipePeekRod(Parameters& p)
{
    p.RPipe = 84.15f;
    p.RPipeIn = 84.15f - 7.11f;
    const RecommendedGeometry mid = RecommendedChordAndShift(p.RPipe, p.RPipeIn);
    p.ChordLength = *mid.ChordLength;
    p.ShiftFocus = mid.ShiftFocus;
    p.MDistance = 30.0f;
    p.CLPipe = 5920.0f;
    p.CTPipe = 3230.0f;
    p.CLWSpeed = 2540.0f;
    p.CTPipePerKelvin = -0.55f;
    p.CLPipePerKelvin = -0.7f;
    p.CLWSpeedPerKelvin = -3.0f;
    p.ReflDiameter = 2.0f;
}

class ToleranceAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
    }
    void TearDown() override { Params = Parameters{}; }

    static Parameters Design(const std::function<void(Parameters&)>& change)
    {
        Parameters p = Params;
        change(p);
        CalcSoundingPath(p);
        return p;
    }
};

TEST_F(ToleranceAnalysisTest, BuildsMatchTheTransducerWorkedOutDirectly)
{
    struct Case {
        const char* name;
        std::function<void(Parameters&)> change;
    };
    const std::vector<Case> designs = {
        {"the start project with coefficients",
         [](Parameters& p) {
             p.CTPipePerKelvin = -0.5f;
             p.CLWSpeedPerKelvin = -2.5f;
         }},
        {"DN150 steel, PEEK rod", SteelPipePeekRod},
        {"case L, only the pipe's coefficient known",
         [](Parameters& p) {
             p.SoundingCase = 1;
             p.CLWSpeed = 2300.0f;
             p.CLPipePerKelvin = -0.8f;
         }},
    };
    const std::vector<Deviation> deviations = {
        {},
        {.RodAngle = 0.5},
        {.RodAngle = -0.3, .ChordEnd = 0.4, .M = -0.2},
        {.HoleX = 0.1, .HoleY = -0.1, .PipeSpeedPercent = 0.5, .WaveguideSpeedPercent = -1},
        {.RodAngle = 0.2, .ChordEnd = -0.5, .M = 0.3, .HoleX = -0.1, .HoleY = 0.1, .Wall = 0.2},
    };
    for (const Case& c : designs) {
        const Parameters p = Design(c.change);
        const ToleranceDesign design = MakeToleranceDesign(p);
        ASSERT_TRUE(design.Valid) << c.name;
        for (const Deviation& dev : deviations)
            for (double temperature : {-40.0, 0.0, 20.0, 65.0, 120.0}) {
                SCOPED_TRACE(testing::Message() << c.name << " at " << temperature << " °C, rod " << dev.RodAngle
                                                << "°, chord end " << dev.ChordEnd << " mm");
                const Worked expected = Work(p, dev, temperature);
                const BuildState state = EvaluateBuild(design, dev, temperature);
                // The coefficients are single precision in the store and as typed in the analysis.
                EXPECT_NEAR(state.PipeSpeed, expected.pipeSpeed, 1e-3);
                EXPECT_NEAR(state.WaveguideSpeed, expected.waveguideSpeed, 1e-3);
                ASSERT_EQ(state.Miss.has_value(), expected.miss.has_value());
                if (!expected.miss) continue;
                // The store keeps the points in single precision.
                EXPECT_NEAR(*state.Miss, *expected.miss, 1e-3);
                EXPECT_NEAR(*state.IncidenceAngle, *expected.incidence, 1e-4);
            }
    }
}

TEST_F(ToleranceAnalysisTest, WorkingRangeEndsAreWhereAFineScanStopsWorking)
{
    struct Case {
        const char* name;
        std::function<void(Parameters&)> change;
        bool boundedBelow, boundedAbove;
    };
    const std::vector<Case> cases = {
        // The rod slows faster than the pipe as it warms: I′ grows, and the reflector is lost
        // on the warm side first.
        {"DN150 steel, PEEK rod", SteelPipePeekRod, true, true},
        {"no coefficient known",
         [](Parameters& p) {
             SteelPipePeekRod(p);
             p.CTPipePerKelvin = NoSpeedCoefficient;
             p.CLWSpeedPerKelvin = NoSpeedCoefficient;
         },
         false, false},
        {"the start project: the wave is lost on warming",
         [](Parameters& p) {
             p.CTPipePerKelvin = -0.5f;
             p.CLWSpeedPerKelvin = -2.5f;
             p.AllowedMiss = 5.0f;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parameters p = Design(c.change);
        const ToleranceDesign design = MakeToleranceDesign(p);
        const std::optional<TemperatureInterval> range = NominalWorkingRange(design);
        ASSERT_TRUE(range);
        const double allowed = p.AllowedMiss > 0 ? p.AllowedMiss : p.ReflDiameter / 2.0;
        const auto works = [&](double temperature) {
            const Worked w = Work(p, {}, temperature);
            return w.miss && *w.miss <= allowed;
        };
        EXPECT_EQ(std::isfinite(range->From), c.boundedBelow);
        EXPECT_EQ(std::isfinite(range->To), c.boundedAbove);
        // Each finite end: working just inside, not just outside.
        const double step = 0.01;
        if (std::isfinite(range->From)) {
            EXPECT_TRUE(works(range->From + step)) << range->From;
            EXPECT_FALSE(works(range->From - step)) << range->From;
        }
        if (std::isfinite(range->To)) {
            EXPECT_TRUE(works(range->To - step)) << range->To;
            EXPECT_FALSE(works(range->To + step)) << range->To;
        }
        for (double t = std::max(range->From, -200.0) + step; t < std::min(range->To, 600.0); t += 1.0)
            ASSERT_TRUE(works(t)) << t;
    }
}

TEST_F(ToleranceAnalysisTest, WorstCornerIsTheOneKnownByConstruction)
{
    // Only the rod's angle is toleranced and the range is one temperature: the worst corner is
    // the sign of δW that moves the ray farther, worked out here for both.
    Parameters p = Design([](Parameters& q) {
        SteelPipePeekRod(q);
        q.ToleranceRodAngle = 0.5f;
    });
    std::optional<WorstCase> worst = WorstCorner(MakeToleranceDesign(p));
    ASSERT_TRUE(worst);
    const double plus = *Work(p, {.RodAngle = 0.5}, 20).miss, minus = *Work(p, {.RodAngle = -0.5}, 20).miss;
    EXPECT_EQ(worst->Corner.RodAngle, plus > minus ? 0.5 : -0.5);
    EXPECT_NEAR(*worst->State.Miss, std::max(plus, minus), 1e-3);
    EXPECT_EQ(worst->Corner.HoleX, 0);  // untoleranced deviations stay nominal

    // Add a range of temperatures: the worst is at the end that moves I′ the same way as the
    // worse sign, and a hole tolerance adds its full amount across the ray.
    p.TemperatureMin = 15;
    p.TemperatureMax = 25;
    p.ToleranceHole = 0.1f;
    worst = WorstCorner(MakeToleranceDesign(p));
    ASSERT_TRUE(worst);
    double expected = 0;
    for (double rod : {-0.5, 0.5})
        for (double x : {-0.1, 0.1})
            for (double y : {-0.1, 0.1})
                for (double t : {15.0, 25.0}) {
                    const Worked w = Work(p, {.RodAngle = rod, .HoleX = x, .HoleY = y}, t);
                    expected = std::max(expected, w.miss.value_or(INFINITY));
                }
    ASSERT_TRUE(std::isfinite(expected));
    EXPECT_NEAR(worst->State.Miss.value_or(INFINITY), expected, 1e-3);
    EXPECT_TRUE(worst->State.Temperature == 15 || worst->State.Temperature == 25);
}

TEST_F(ToleranceAnalysisTest, YieldOfDesignsThatAlwaysAndNeverWorkAndRepeatsWithItsSeed)
{
    // Small tolerances and a generous allowance: every build works.
    Parameters always = Design([](Parameters& p) {
        SteelPipePeekRod(p);
        p.ToleranceRodAngle = 0.05f;
        p.ToleranceHole = 0.05f;
        p.AllowedMiss = 5.0f;
    });
    // A range far beyond where the nominal build loses the reflector: none does.
    Parameters never = Design([](Parameters& p) {
        SteelPipePeekRod(p);
        p.ToleranceRodAngle = 0.05f;
        p.TemperatureMin = -40;
        p.TemperatureMax = 120;
    });
    EXPECT_EQ(EstimateYield(MakeToleranceDesign(always), 2000, 7, 41).Yield, 1.0);
    EXPECT_EQ(EstimateYield(MakeToleranceDesign(never), 2000, 7, 41).Yield, 0.0);

    // In between, the same seed repeats the run exactly, however it is cut into pieces.
    Parameters between = Design([](Parameters& p) {
        SteelPipePeekRod(p);
        p.ToleranceRodAngle = 0.5f;
        p.ToleranceHole = 0.1f;
        p.ToleranceDistribution = 1;
    });
    const ToleranceDesign design = MakeToleranceDesign(between);
    const YieldEstimate first = EstimateYield(design, 3000, 42, 41);
    EXPECT_GT(first.Yield, 0.0);
    EXPECT_LT(first.Yield, 1.0);
    EXPECT_EQ(EstimateYield(design, 3000, 42, 41).WorstMiss, first.WorstMiss);
    std::vector<double> pieces(3000);
    const std::vector<double> temperatures = OperatingTemperatures(design.In, 41);
    for (std::size_t from = 0; from < pieces.size(); from += 700)
        RunYieldBuilds(design, 42, temperatures, from, from + 700, pieces);
    EXPECT_EQ(pieces, first.WorstMiss);
    EXPECT_NE(EstimateYield(design, 3000, 43, 41).WorstMiss, first.WorstMiss);
}

TEST_F(ToleranceAnalysisTest, ReportSaysWhyItFailsAndWhichSpeedsAreHeldFixed)
{
    Parameters p = Design([](Parameters& q) {
        SteelPipePeekRod(q);
        q.CTPipePerKelvin = NoSpeedCoefficient;
        q.TemperatureMin = -20;
        q.TemperatureMax = 80;
    });
    ToleranceReport report = MakeToleranceReport(p, 0);
    EXPECT_FALSE(report.Yield);
    ASSERT_EQ(report.Notes.size(), 1u);
    EXPECT_NE(report.Notes[0].find("коэффициент не задан"), std::string::npos);
    EXPECT_EQ(report.Curve.size(), std::size_t(ToleranceTemperatureCount));
    EXPECT_EQ(report.Curve.front().Temperature, -20);
    EXPECT_EQ(report.Curve.back().Temperature, 80);
    ASSERT_TRUE(report.Working);
    // The rod's speed alone changes: the working range is where its change stays within the
    // angle the reflector allows, one end inside the operating range at least.
    if (report.Works) {
        EXPECT_FALSE(report.WorkingFrom);
        EXPECT_FALSE(report.WorkingTo);
        ASSERT_TRUE(report.Margin);
        EXPECT_GE(*report.Margin, 0);
    } else {
        ASSERT_TRUE(report.NominalFailsAt);
        EXPECT_TRUE(report.WorkingFrom || report.WorkingTo);
    }

    // Without a path nothing is analysed.
    p.ChordLength = 500.0f;
    CalcSoundingPath(p);
    report = MakeToleranceReport(p, 100);
    EXPECT_FALSE(report.Design.Valid);
    EXPECT_FALSE(report.Works);
    EXPECT_TRUE(report.Curve.empty());
    EXPECT_FALSE(report.Yield);
}

}  // namespace
