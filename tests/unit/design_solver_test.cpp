// The design solver against the figures the program already computes for any design: the
// solver's design passes every check of the path report, keeps within the limits and reaches
// at least the working range of the chord through the middle of the wall.
#include "model/PathReport.h"
#include "model/SoundingPath.h"
#include "model/SpeedSensitivity.h"
#include "model/solver/DesignSeries.h"
#include "model/solver/DesignSolver.h"
#include "model/tolerance/ToleranceAnalysis.h"
#include "tests/support/EditorDefaults.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A DN150 steel pipe 168.3 × 7.1 with a 2540 m/s rod, shear waves at 3230 m/s.
void SteelPipe(Parameters& p)
{
    p.RPipe = 84.15f;
    p.RPipeIn = 84.15f - 7.1f;
    p.MDistance = 30.0f;
    p.CLPipe = 5920.0f;
    p.CTPipe = 3230.0f;
    p.CLWSpeed = 2540.0f;
    p.ReflDiameter = 2.0f;
}

void SteelPipeOverTemperatures(Parameters& p)
{
    SteelPipe(p);
    p.CTPipePerKelvin = -0.55f;
    p.CLWSpeedPerKelvin = -3.0f;
    p.TemperatureMin = -40.0f;
    p.TemperatureMax = 120.0f;
}

struct Case {
    const char* name;
    std::function<void(Parameters&)> change;
    DesignObjective objective;
    bool mMatters;  // the mid-wall chord at the entered M is strictly beaten
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"the start project", [](Parameters&) {}, DesignObjective::Speed, true},
        {"DN150 steel", SteelPipe, DesignObjective::Speed, true},
        {"DN150 steel over -40..120 °C", SteelPipeOverTemperatures, DesignObjective::Temperature, false},
    };
    return cases;
}

Parameters Store(const Case& c)
{
    Parameters p{};
    ApplyEditorDefaults(p);
    c.change(p);
    CalcSoundingPath(p);
    return p;
}

// The store with the design entered and its path calculated.
Parameters WithDesign(Parameters p, const DesignPoint& d)
{
    p.ChordLength = float(d.ChordLength);
    p.MDistance = float(d.MDistance);
    p.ShiftFocus = float(d.ShiftFocus);
    CalcSoundingPath(p);
    return p;
}

// The working range's width worked out from the analyses themselves.
double RangeWidth(const Parameters& p)
{
    if (ObjectiveOf(p) == DesignObjective::Temperature) {
        const auto range = NominalWorkingRange(MakeToleranceDesign(p));
        if (!range) return 0;
        return std::max(
            0.0, std::min<double>(range->To, p.TemperatureMax) - std::max<double>(range->From, p.TemperatureMin));
    }
    const auto changes = ToleratedSpeedChanges(MakeSensitivityDesign(p), p.ReflDiameter / 2.0);
    if (!changes) return 0;
    return std::min(changes->Pipe.High.value_or(100), 100.0) - std::max(changes->Pipe.Low.value_or(-100), -100.0);
}

TEST(DesignSolver, FindsAValidDesignAtLeastAsWideAsTheMidWallChord)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Parameters store = Store(c);
        ASSERT_EQ(ObjectiveOf(store), c.objective);
        const DesignSolution solution = SolveDesign(store);
        ASSERT_TRUE(solution.Found) << solution.Reason;

        const Parameters solved = WithDesign(store, solution.Best.Point);
        const PathReport report = MakePathReport(solved);
        EXPECT_TRUE(report.PathValid);
        EXPECT_TRUE(report.Faults.empty());
        // Every part fits but the bracket's lug, which the solver leaves to the bracket's inputs.
        for (const FitWarning& w : report.Fit.Warnings) EXPECT_EQ(w.Part, FitPart::Bracket) << w.Text;
        EXPECT_NEAR(report.IncidenceAngle, solution.Best.IncidenceAngle, 1e-9);
        EXPECT_NEAR(RangeWidth(solved), solution.Best.Score, 1e-9);

        const RecommendedGeometry mid = RecommendedChordAndShift(store.RPipe, store.RPipeIn);
        ASSERT_TRUE(mid.ChordLength);
        const Parameters midWall = WithDesign(store, {*mid.ChordLength, store.MDistance, mid.ShiftFocus});
        ASSERT_TRUE(MakePathReport(midWall).PathValid);
        const double midWidth = RangeWidth(midWall);
        EXPECT_GE(solution.Best.Score, midWidth);
        if (c.mMatters) {
            EXPECT_GT(solution.Best.Score, midWidth + 0.1);
        }

        // The same inputs, the same design; the store is left as it was.
        const DesignSolution again = SolveDesign(store);
        EXPECT_EQ(again.Best.Point, solution.Best.Point);
        EXPECT_EQ(again.Evaluations, solution.Evaluations);
    }
}

TEST(DesignSolver, KeepsWithinTheLimits)
{
    for (const Case& c : Cases()) {
        const Parameters store = Store(c);
        const DesignSolution free = SolveDesign(store, DesignLimits{});
        ASSERT_TRUE(free.Found) << free.Reason;
        const DesignEvaluation& f = free.Best;
        // Each limit set just past the free answer, so that it binds.
        struct Limited {
            std::string name;
            DesignLimits limits;
        };
        std::vector<Limited> limits = {
            {"M up to 2 mm short of the free answer's", {.MMin = 1, .MMax = f.Point.MDistance - 2}},
            {"M from 2 mm past it", {.MMin = f.Point.MDistance + 2}},
            {"I up to 1° below it", {.IncidenceMax = f.IncidenceAngle - 1}},
            {"I from 1° above it", {.IncidenceMin = f.IncidenceAngle + 1}},
        };
        if (std::isfinite(f.Margin)) limits.push_back({"a margin 1 % above it", {.MinMargin = f.Margin + 1}});
        int found = 0;
        for (const Limited& l : limits) {
            SCOPED_TRACE(std::string(c.name) + ", " + l.name);
            const DesignSolution solution = SolveDesign(store, l.limits);
            found += solution.Found;
            if (!solution.Found) {
                EXPECT_FALSE(solution.Reason.empty());
                continue;
            }
            for (const DesignEvaluation& candidate : solution.Candidates) {
                const DesignPoint& d = candidate.Point;
                const double mMax = l.limits.MMax > 0 ? l.limits.MMax : 2 * store.RPipe;
                EXPECT_GE(d.MDistance, l.limits.MMin);
                EXPECT_LE(d.MDistance, mMax);
                const PathReport report = MakePathReport(WithDesign(store, d));
                EXPECT_TRUE(report.PathValid);
                for (const FitWarning& w : report.Fit.Warnings) EXPECT_EQ(w.Part, FitPart::Bracket) << w.Text;
                EXPECT_GE(report.IncidenceAngle, l.limits.IncidenceMin);
                EXPECT_LE(report.IncidenceAngle, l.limits.IncidenceMax);
                if (l.limits.MinMargin) {
                    // The pipe speed's rise and the rod speed's fall (a negative change) before the wave is lost.
                    const double margin = std::min(report.Sound.SpeedMarginPipePercent.value_or(INFINITY),
                                                   -report.Sound.SpeedMarginWaveguidePercent.value_or(-INFINITY));
                    EXPECT_GE(margin, *l.limits.MinMargin);
                }
            }
        }
        // A limit may leave no design at all, but not every one of them.
        EXPECT_GE(found, 2) << c.name;
    }
}

TEST(DesignSolver, ASeriesOnTwoThreadsGivesEachPipeItsOwnAnswer)
{
    std::vector<Parameters> stores;
    for (const Case& c : Cases()) stores.push_back(Store(c));
    const std::vector<DesignSolution> series = SolveDesigns(stores, 2);
    ASSERT_EQ(series.size(), stores.size());
    for (std::size_t i = 0; i < stores.size(); ++i) {
        const DesignSolution alone = SolveDesign(stores[i]);
        EXPECT_EQ(series[i].Best.Point, alone.Best.Point) << Cases()[i].name;
        EXPECT_EQ(series[i].Evaluations, alone.Evaluations) << Cases()[i].name;
    }
}

TEST(DesignSolver, SaysWhyWhenNoDesignPassesTheLimits)
{
    const Parameters store = Store(Cases().front());
    const DesignSolution solution = SolveDesign(store, {.IncidenceMin = 89.9, .IncidenceMax = 90});
    EXPECT_FALSE(solution.Found);
    EXPECT_FALSE(solution.Reason.empty());
}

}  // namespace
