// The miss of the refracted ray against a table worked out here from the vectors alone: the
// waveguide fixed by the nominal speeds, Snell's law with the changed ones, the new ray's line
// and the focus's distance to it.
#include "model/SoundingPath.h"
#include "model/SpeedSensitivity.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/WorkedVectors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <vector>

namespace {

struct Worked {
    std::optional<double> change, miss;  // I′ − I in degrees, the miss in mm; none when not refracted
};

// The pipe's and the waveguide's speed changed by the given percentages.
Worked Work(const Parameters& p, double pipeChange, double waveguideChange)
{
    const double R = p.RPipe, h = p.ChordLength / 2.0;
    const V focus{0, p.ShiftFocus, 0};
    const V chord{h, std::sqrt(R * R - h * h), p.MDistance};
    const V n = Unit({chord.x, chord.y, 0});
    const V ray = Unit(chord - focus);
    const double cosI = Dot(n, ray), sinI = std::sqrt(1 - cosI * cosI);
    const V t = Unit(cosI * n - ray);
    const double cp = p.SoundingCase == 0 ? p.CTPipe : p.CLPipe, cw = p.CLWSpeed;
    const double sinW = sinI * cw / cp;

    const double sinI2 = sinW * cp * (1 + pipeChange / 100) / (cw * (1 + waveguideChange / 100));
    if (sinI2 > 1) return {};
    const double cosI2 = std::sqrt(1 - sinI2 * sinI2);
    const V dir = -cosI2 * n + sinI2 * t;
    // The line chord + s·dir; the focus's distance to it.
    const double miss = Length(Cross(focus - chord, dir)) / Length(dir);
    return {Degrees(std::asin(sinI2)) - Degrees(std::acos(cosI)), miss};
}

class SpeedSensitivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
    }
    void TearDown() override { Params = Parameters{}; }
};

TEST_F(SpeedSensitivityTest, MissMatchesTheRayWorkedOutFromTheVectors)
{
    struct Geometry {
        const char* name;
        std::function<void(Parameters&)> change;
    };
    const std::vector<Geometry> geometries = {
        {"editors' defaults, case T near the critical angle", [](Parameters&) {}},
        {"case L", [](Parameters& p) { p.SoundingCase = 1; }},
        {"long chord, focus low, far along the axis",
         [](Parameters& p) {
             p.ChordLength = 40.0f;
             p.ShiftFocus = 2.0f;
             p.MDistance = 30.0f;
         }},
        {"large pipe, slow waveguide",
         [](Parameters& p) {
             p.RPipe = 150.0f;
             p.RPipeIn = 140.0f;
             p.ChordLength = 100.0f;
             p.ShiftFocus = 60.0f;
             p.CLWSpeed = 2300.0f;
         }},
    };
    const std::pair<double, double> changes[] = {{0, 0}, {-5, 0}, {5, 0}, {2, 0}, {0, -10}, {0, 10}, {-3, 7}, {4, -4}};
    for (const Geometry& g : geometries) {
        Parameters p = Params;
        g.change(p);
        CalcSoundingPath(p);
        const SensitivityDesign design = MakeSensitivityDesign(p);
        ASSERT_TRUE(design.Valid) << g.name;
        for (const auto& [pipe, waveguide] : changes) {
            SCOPED_TRACE(testing::Message() << g.name << ", pipe " << pipe << " %, waveguide " << waveguide << " %");
            const Worked expected = Work(p, pipe, waveguide);
            const SpeedDrift drift = DriftAt(design, pipe, waveguide);
            EXPECT_DOUBLE_EQ(drift.PipeSpeed, design.PipeSpeed * (1 + pipe / 100));
            EXPECT_DOUBLE_EQ(drift.WaveguideSpeed, p.CLWSpeed * (1 + waveguide / 100));
            ASSERT_EQ(drift.Ray.has_value(), expected.miss.has_value());
            if (!expected.miss) continue;
            // The store keeps single precision: a few micrometres over a ray of tens of millimetres.
            EXPECT_NEAR(drift.Ray->Miss, *expected.miss, 5e-4);
            EXPECT_NEAR(drift.Ray->IncidenceChange, *expected.change, 2e-4);
            EXPECT_NEAR(drift.Ray->IncidenceAngle - design.IncidenceAngle, drift.Ray->IncidenceChange, 1e-9);
        }
    }
}

TEST_F(SpeedSensitivityTest, NominalSpeedsHitTheFocus)
{
    for (int soundingCase : {0, 1}) {
        Params.SoundingCase = soundingCase;
        CalcSoundingPath(Params);
        const SpeedDrift drift = DriftAt(MakeSensitivityDesign(Params), 0, 0);
        ASSERT_TRUE(drift.Ray);
        EXPECT_EQ(drift.Ray->Miss, 0.0);
        EXPECT_EQ(drift.Ray->IncidenceChange, 0.0);
    }
}

TEST_F(SpeedSensitivityTest, NoRayBeyondTheCriticalAngle)
{
    // Defaults: I = 76.55°, so sin I′ passes 1 once c_p′/c_w′ grows by 1/sin I − 1, about 2.8 %.
    CalcSoundingPath(Params);
    const SensitivityDesign design = MakeSensitivityDesign(Params);
    const double limit = (1 / design.SinIncidence - 1) * 100;
    EXPECT_TRUE(DriftAt(design, limit - 0.01, 0).Ray);
    EXPECT_FALSE(DriftAt(design, limit + 0.01, 0).Ray);
    EXPECT_FALSE(DriftAt(design, 0, -10).Ray);

    // Without a nominal path nothing is designed, so no speed gives a ray.
    Params.ChordLength = 60.0f;
    CalcSoundingPath(Params);
    const SensitivityDesign broken = MakeSensitivityDesign(Params);
    EXPECT_FALSE(broken.Valid);
    ASSERT_FALSE(broken.Faults.empty());
    EXPECT_EQ(broken.Faults.front(), PathFault::ChordTooLong);

    // A focus in the bore is a fault of the wall, not of the refraction: the waveguide is still designed.
    Params.ChordLength = 23.0f;
    Params.ShiftFocus = 5.0f;
    CalcSoundingPath(Params);
    const SensitivityDesign inBore = MakeSensitivityDesign(Params);
    EXPECT_TRUE(inBore.Valid);
    EXPECT_NE(std::find(inBore.Faults.begin(), inBore.Faults.end(), PathFault::FocusOutsideWall), inBore.Faults.end());
    EXPECT_TRUE(DriftAt(inBore, 1, 1).Ray);
    EXPECT_FALSE(DriftAt(broken, 0, 0).Ray);
    EXPECT_FALSE(ToleratedSpeedChanges(broken, 1));
}

TEST_F(SpeedSensitivityTest, SweepRunsThePipeOuterAndTheWaveguideInner)
{
    Params.SoundingCase = 1;
    CalcSoundingPath(Params);
    const SensitivityDesign design = MakeSensitivityDesign(Params);
    const std::vector<SpeedDrift> points = SweepSpeeds(design, {-5, 5, 3}, {-10, 10, 2});
    const double expected[][2] = {{-5, -10}, {-5, 10}, {0, -10}, {0, 10}, {5, -10}, {5, 10}};
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].PipeChange, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(points[i].WaveguideChange, expected[i][1]) << i;
    }
}

TEST_F(SpeedSensitivityTest, ToleratedRangeEndsWhereTheMissReachesTheTolerance)
{
    struct Case {
        const char* name;
        int soundingCase;
        double tolerance;
    } cases[] = {
        {"case L, 1 mm", 1, 1.0},
        {"case L, the default half reflector", 1, -1},
        {"case T: the critical angle ends the pipe range first", 0, 10.0},
        {"case L, more than the ray is long: unbounded below", 1, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Params.SoundingCase = c.soundingCase;
        CalcSoundingPath(Params);
        const SensitivityDesign design = MakeSensitivityDesign(Params);
        const double tolerance = c.tolerance < 0 ? design.ReflectorRadius : c.tolerance;
        const std::optional<ToleratedChanges> range = ToleratedSpeedChanges(design, tolerance);
        ASSERT_TRUE(range);
        // At each finite end the miss is the tolerance, or the ray is on the point of vanishing;
        // just outside it the ray misses by more or is gone.
        const auto checkEnd = [&](std::optional<double> end, double outward, bool pipe) {
            if (!end) return;
            const auto at = [&](double change) {
                return pipe ? DriftAt(design, change, 0) : DriftAt(design, 0, change);
            };
            const SpeedDrift inside = at(*end - outward * 1e-6), outside = at(*end + outward * 1e-6);
            ASSERT_TRUE(inside.Ray);
            EXPECT_LE(inside.Ray->Miss, tolerance + 1e-6);
            EXPECT_TRUE(!outside.Ray || outside.Ray->Miss > tolerance - 1e-6);
            EXPECT_TRUE(!outside.Ray || std::fabs(inside.Ray->Miss - tolerance) < 1e-4);
        };
        checkEnd(range->Pipe.Low, -1, true);
        checkEnd(range->Pipe.High, 1, true);
        checkEnd(range->Waveguide.Low, -1, false);
        checkEnd(range->Waveguide.High, 1, false);
        EXPECT_EQ(!range->Pipe.Low, tolerance >= design.RayLength);
        EXPECT_EQ(!range->Waveguide.High, tolerance >= design.RayLength);
        ASSERT_TRUE(range->Pipe.High && range->Waveguide.Low);
        EXPECT_LE(range->Pipe.Low.value_or(-100), 0);
        EXPECT_GE(*range->Pipe.High, 0);
    }
}

}  // namespace
