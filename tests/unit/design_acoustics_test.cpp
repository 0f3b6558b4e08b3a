// The acoustics of whole designs: which pipe waves enter and whether that is a fault, the
// margins to losing the wanted wave against a fine scan of the speeds, and the beam in the
// limit where the boundary does not bend it.
#include "model/Acoustics.h"
#include "model/PathReport.h"
#include "model/SoundingPath.h"
#include "model/SpeedSensitivity.h"
#include "tests/support/EditorDefaults.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

class DesignAcousticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        // A carbon-steel pipe (library figures).
        Params.CLPipe = 5893;
        Params.CTPipe = 3251;
        Params.PipeDensity = 7850;
    }
    void TearDown() override { Params = Parameters{}; }

    void Rod(float longitudinal, float shear, float density)
    {
        Params.CLWSpeed = longitudinal;
        Params.CTWSpeed = shear;
        Params.WDensity = density;
    }

    // Moves the reflector along the pipe until the ray meets the surface at `incidence`
    // degrees (or the rod's wave at `rod` degrees): both grow with the distance M.
    void AimAt(double incidence, bool rod = false)
    {
        float low = 0.01f, high = 200.0f;
        for (int i = 0; i < 60; ++i) {
            Params.MDistance = (low + high) / 2;
            CalcSoundingPath(Params);
            const PathReport r = MakePathReport(Params);
            // Past the refraction's end the rod's angle reads 0: that is too far, too.
            const bool under = rod ? r.Sound.Available && r.Sound.RodAngle < incidence : r.IncidenceAngle < incidence;
            (under ? low : high) = Params.MDistance;
        }
    }
};

TEST_F(DesignAcousticsTest, StainlessRodInCaseTSendsASecondWave)
{
    Rod(5660, 3120, 7900);
    // A short chord and a low focus: the ray nearly along the normal.
    Params.ChordLength = 6;
    Params.ShiftFocus = 19;
    AimAt(63.6, true);
    const PathReport report = MakePathReport(Params);
    const DesignAcoustics& a = report.Sound;
    ASSERT_TRUE(a.Available);
    EXPECT_NEAR(a.RodAngle, 63.6, 0.1);
    EXPECT_NEAR(*a.FirstCriticalAngle, Degrees(std::asin(5660.0 / 5893)), 1e-9);
    EXPECT_NEAR(*a.FirstCriticalAngle, 73.8, 0.05);
    EXPECT_FALSE(a.SecondCriticalAngle);  // the rod is faster than the pipe's shear wave
    EXPECT_NEAR(*a.ShearAngle, 31.0, 0.05);
    EXPECT_NEAR(*a.LongitudinalAngle, 68.8, 0.05);
    EXPECT_EQ(a.SecondModeAngle, a.LongitudinalAngle);
    EXPECT_TRUE(a.SecondModeEnters);
    EXPECT_FALSE(report.PathValid);
    EXPECT_NE(std::find(report.Faults.begin(), report.Faults.end(), PathFault::SecondModeEnters), report.Faults.end());
    EXPECT_GT(a.EnergyIn->TransmittedL, 0);

    // Past the first critical angle the same rod is a sound design.
    AimAt(34.5);
    const PathReport steep = MakePathReport(Params);
    EXPECT_GT(steep.Sound.RodAngle, *steep.Sound.FirstCriticalAngle);
    EXPECT_FALSE(steep.Sound.SecondModeEnters);
    EXPECT_FALSE(steep.Sound.SecondModeAngle);
    EXPECT_TRUE(steep.PathValid);
}

TEST_F(DesignAcousticsTest, PolymerRodSendsOnlyTheWantedWave)
{
    Rod(2523, 1081, 1300);  // PEEK
    CalcSoundingPath(Params);
    const PathReport t = MakePathReport(Params);
    EXPECT_TRUE(t.PathValid);
    EXPECT_NEAR(*t.Sound.FirstCriticalAngle, Degrees(std::asin(2523.0 / 5893)), 1e-9);
    EXPECT_NEAR(*t.Sound.SecondCriticalAngle, Degrees(std::asin(2523.0 / 3251)), 1e-9);
    EXPECT_GT(t.Sound.RodAngle, *t.Sound.FirstCriticalAngle);
    EXPECT_LT(t.Sound.RodAngle, *t.Sound.SecondCriticalAngle);
    EXPECT_FALSE(t.Sound.LongitudinalAngle);
    EXPECT_NEAR(*t.Sound.ShearAngle, t.IncidenceAngle, 1e-3);
    EXPECT_FALSE(t.Sound.SecondModeAngle);
    EXPECT_EQ(t.Sound.EnergyIn->TransmittedL, 0);
    EXPECT_GT(t.Sound.EnergyIn->TransmittedT, 0);

    // Case L at a shallow angle: the shear wave enters too, a note and no fault.
    Params.SoundingCase = 1;
    AimAt(20.0);
    const PathReport l = MakePathReport(Params);
    EXPECT_TRUE(l.PathValid);
    EXPECT_FALSE(l.Sound.SecondModeEnters);
    ASSERT_TRUE(l.Sound.SecondModeAngle);
    EXPECT_EQ(l.Sound.SecondModeAngle, l.Sound.ShearAngle);
    EXPECT_LT(*l.Sound.ShearAngle, l.IncidenceAngle);
}

TEST_F(DesignAcousticsTest, MarginsMatchAFineScanOfTheSpeeds)
{
    for (float rod : {2523.0f, 2740.0f}) {
        Rod(rod, 1100, 1300);
        for (double incidence : {45.0, 70.0, 80.4}) {
            SCOPED_TRACE(testing::Message() << rod << " m/s, I = " << incidence << "°");
            AimAt(incidence);
            const DesignAcoustics a = MakeDesignAcoustics(Params);
            const SensitivityDesign design = MakeSensitivityDesign(Params);
            ASSERT_TRUE(design.Valid);
            const double step = 0.001;
            double pipe = 0;
            while (DriftAt(design, pipe + step, 0).Ray) pipe += step;
            EXPECT_GE(*a.SpeedMarginPipePercent, pipe - 1e-9);
            EXPECT_LE(*a.SpeedMarginPipePercent, pipe + step + 1e-9);
            double waveguide = 0;
            while (DriftAt(design, 0, waveguide - step).Ray) waveguide -= step;
            EXPECT_LE(*a.SpeedMarginWaveguidePercent, waveguide + 1e-9);
            EXPECT_GE(*a.SpeedMarginWaveguidePercent, waveguide - step - 1e-9);
        }
    }
}

TEST_F(DesignAcousticsTest, BeamRunsStraightWhereTheSpeedsMatch)
{
    // A rod as fast as the pipe's shear wave: nothing bends, the beam widens as in the rod alone.
    Rod(3251, 1500, 2000);
    Params.Frequency = 2;
    Params.PEPDiameter = 6;
    AimAt(40.0);
    const PathReport r = MakePathReport(Params);
    const DesignAcoustics& a = r.Sound;
    const double lambda = 3251.0 / 2000;  // mm
    EXPECT_NEAR(*a.WavelengthRod, lambda, 1e-12);
    EXPECT_NEAR(*a.NearFieldLength, 36 / (4 * lambda), 1e-9);
    const double half = std::asin(0.51 * lambda / 6);
    EXPECT_NEAR(*a.BeamHalfAngleRod, Degrees(half), 1e-9);
    EXPECT_NEAR(*a.BeamHalfAnglePipe, Degrees(half), 1e-3);
    const double path = Params.WLength + Params.WDLength + r.RayLength;
    EXPECT_NEAR(*a.BeamWidthAtReflector, 2 * path * std::tan(half), 1e-3);
    EXPECT_NEAR(*a.PathInRodWavelengths, path, 1e-3);
    EXPECT_EQ(a.ReflectorInNearField, path < *a.NearFieldLength);

    // A larger element at a higher frequency puts the reflector in its near field.
    Params.PEPDiameter = 20;
    Params.Frequency = 5;
    EXPECT_TRUE(MakeDesignAcoustics(Params).ReflectorInNearField);
}

TEST_F(DesignAcousticsTest, RoundTripCountsTheBoundaryTwiceAndTheAttenuationBothWays)
{
    Rod(2523, 1081, 1300);
    CalcSoundingPath(Params);
    const DesignAcoustics plain = MakeDesignAcoustics(Params);
    // The echo back crosses the boundary reciprocally: the same share as on the way in.
    EXPECT_NEAR(*plain.BoundaryLossDb, -20 * std::log10(plain.EnergyIn->TransmittedT), 1e-6);
    EXPECT_EQ(*plain.AttenuationLossDb, 0);
    EXPECT_FALSE(plain.RodAttenuationKnown);

    Params.WAttenuation = 0.1f;  // dB/mm at 1 MHz
    Params.Frequency = 2;
    const DesignAcoustics damped = MakeDesignAcoustics(Params);
    EXPECT_TRUE(damped.RodAttenuationKnown);
    EXPECT_NEAR(*damped.AttenuationLossDb, 2 * 2 * 0.1 * (Params.WLength + Params.WDLength), 1e-5);
    EXPECT_NEAR(*damped.RoundTripLossDb, *damped.BoundaryLossDb + *damped.AttenuationLossDb, 1e-12);
}

}  // namespace
