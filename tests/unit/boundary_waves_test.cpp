// Plane waves at a welded solid–solid boundary against what does not come from the solver's
// 4×4 system: the impedance formulas at normal incidence, the closed-form P-wave coefficients
// of K. Aki and P. G. Richards ("Quantitative Seismology", 2nd ed., 2002, sec. 5.2.4), the
// balance of energy, reciprocity, and the critical angles of an acrylic wedge on steel.
#include "model/BoundaryWaves.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

// Speeds and densities as the shipped library and its sources give them.
const ElasticSolid Acrylic{2730, 1430, 1180};
const ElasticSolid Steel{5940, 3250, 7850};
const ElasticSolid StainlessRod{5660, 3120, 7900};
const ElasticSolid CarbonSteel{5893, 3251, 7850};
const ElasticSolid Peek{2523, 1081, 1300};
const ElasticSolid Aluminium{6299, 3150, 2700};
const ElasticSolid Hdpe{2040, 800, 950};

struct Pair {
    const char* name;
    ElasticSolid from, to;
};
const std::vector<Pair> Pairs = {
    {"acrylic → steel", Acrylic, Steel},
    {"steel → acrylic", Steel, Acrylic},
    {"stainless → carbon steel", StainlessRod, CarbonSteel},
    {"PEEK → aluminium", Peek, Aluminium},
    {"aluminium → PEEK", Aluminium, Peek},
    {"PEEK → HDPE", Peek, Hdpe},
    {"steel → steel", Steel, Steel},
};

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

TEST(BoundaryWavesTest, NormalIncidenceFollowsTheImpedances)
{
    for (const Pair& pair : Pairs) {
        SCOPED_TRACE(pair.name);
        for (WaveMode mode : {WaveMode::Longitudinal, WaveMode::Shear}) {
            const bool l = mode == WaveMode::Longitudinal;
            const double z1 = pair.from.Density * (l ? pair.from.Longitudinal : pair.from.Shear);
            const double z2 = pair.to.Density * (l ? pair.to.Longitudinal : pair.to.Shear);
            const auto e = BoundaryEnergy(pair.from, pair.to, mode, 0);
            ASSERT_TRUE(e);
            const double transmitted = 4 * z1 * z2 / ((z1 + z2) * (z1 + z2));
            const double reflected = (z1 - z2) * (z1 - z2) / ((z1 + z2) * (z1 + z2));
            EXPECT_NEAR(l ? e->TransmittedL : e->TransmittedT, transmitted, 1e-12);
            EXPECT_NEAR(l ? e->ReflectedL : e->ReflectedT, reflected, 1e-12);
            // At normal incidence the modes do not convert.
            EXPECT_NEAR(l ? e->TransmittedT + e->ReflectedT : e->TransmittedL + e->ReflectedL, 0, 1e-12);
        }
    }
}

TEST(BoundaryWavesTest, EnergyBalancesAtEveryAngleAndPastEachCriticalAngle)
{
    std::vector<double> angles;
    for (double a = 0; a < 90; a += 0.7) angles.push_back(a);
    angles.insert(angles.end(), {89.9, 89.999, 90});
    for (const Pair& pair : Pairs)
        for (WaveMode mode : {WaveMode::Longitudinal, WaveMode::Shear})
            for (double angle : angles) {
                SCOPED_TRACE(testing::Message()
                             << pair.name << (mode == WaveMode::Longitudinal ? " L " : " T ") << angle << "°");
                const auto e = BoundaryEnergy(pair.from, pair.to, mode, angle);
                ASSERT_TRUE(e);
                EXPECT_NEAR(e->Sum(), 1, 1e-9);
                for (double share : {e->ReflectedL, e->ReflectedT, e->TransmittedL, e->TransmittedT})
                    EXPECT_GE(share, -1e-12);
            }
    // Past its critical angle a wave is evanescent and takes no energy: acrylic on steel past
    // the first (27.4°) sends no longitudinal wave, past the second (57.1°) nothing at all.
    EXPECT_EQ(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, 40)->TransmittedL, 0);
    EXPECT_GT(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, 40)->TransmittedT, 0.1);
    const auto total = BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, 60);
    EXPECT_EQ(total->TransmittedL + total->TransmittedT, 0);
}

// The P-wave coefficients of Aki and Richards (displacement amplitudes), worked with the
// vertical slownesses; turned into energy shares with ρ·c·cos θ.
struct Closed {
    double rpp, rps, tpp, tps;
};
Closed AkiRichards(const ElasticSolid& m1, const ElasticSolid& m2, double incidence)
{
    using C = std::complex<double>;
    const double a1 = m1.Longitudinal, b1 = m1.Shear, r1 = m1.Density;
    const double a2 = m2.Longitudinal, b2 = m2.Shear, r2 = m2.Density;
    const double p = std::sin(incidence * std::numbers::pi / 180) / a1;
    const auto q = [p](double c) { return std::sqrt(C(1 / (c * c) - p * p, 0)); };  // cos θ / c
    const C qa1 = q(a1), qb1 = q(b1), qa2 = q(a2), qb2 = q(b2);
    const double a = r2 * (1 - 2 * b2 * b2 * p * p) - r1 * (1 - 2 * b1 * b1 * p * p);
    const double b = r2 * (1 - 2 * b2 * b2 * p * p) + 2 * r1 * b1 * b1 * p * p;
    const double c = r1 * (1 - 2 * b1 * b1 * p * p) + 2 * r2 * b2 * b2 * p * p;
    const double d = 2 * (r2 * b2 * b2 - r1 * b1 * b1);
    const C E = b * qa1 + c * qa2, F = b * qb1 + c * qb2;
    const C G = a - d * qa1 * qb2, H = a - d * qa2 * qb1;
    const C D = E * F + G * H * p * p;
    const C rpp = ((b * qa1 - c * qa2) * F - (a + d * qa1 * qb2) * H * p * p) / D;
    const C rps = -2.0 * qa1 * (a * b + c * d * qa2 * qb2) * p * a1 / (b1 * D);
    const C tpp = 2 * r1 * qa1 * F * a1 / (a2 * D);
    const C tps = 2 * r1 * qa1 * H * p * a1 / (b2 * D);
    const double in = r1 * a1 * a1 * qa1.real();
    return {std::norm(rpp), std::norm(rps) * r1 * b1 * b1 * qb1.real() / in,
            std::norm(tpp) * r2 * a2 * a2 * qa2.real() / in, std::norm(tps) * r2 * b2 * b2 * qb2.real() / in};
}

TEST(BoundaryWavesTest, LongitudinalIncidenceAgreesWithTheClosedForm)
{
    for (const Pair& pair : Pairs)
        for (double angle = 0; angle < 89; angle += 1.3) {
            SCOPED_TRACE(testing::Message() << pair.name << " " << angle << "°");
            const auto e = BoundaryEnergy(pair.from, pair.to, WaveMode::Longitudinal, angle);
            const Closed c = AkiRichards(pair.from, pair.to, angle);
            EXPECT_NEAR(e->ReflectedL, c.rpp, 1e-9);
            EXPECT_NEAR(e->ReflectedT, c.rps, 1e-9);
            EXPECT_NEAR(e->TransmittedL, c.tpp, 1e-9);
            EXPECT_NEAR(e->TransmittedT, c.tps, 1e-9);
        }
}

TEST(BoundaryWavesTest, TheEchoBackIsReciprocalToTheWaveIn)
{
    // The energy that goes rod L → pipe T at W comes back pipe T → rod L at the refracted angle.
    for (const Pair& pair : Pairs)
        for (double angle : {5.0, 20.0, 35.0, 50.0, 65.0, 80.0})
            for (WaveMode mode : {WaveMode::Longitudinal, WaveMode::Shear}) {
                const double cOut = mode == WaveMode::Longitudinal ? pair.to.Longitudinal : pair.to.Shear;
                const auto refracted = SnellAngle(pair.from.Longitudinal, cOut, angle);
                if (!refracted) continue;
                SCOPED_TRACE(testing::Message() << pair.name << " " << angle << "°");
                const auto in = BoundaryEnergy(pair.from, pair.to, WaveMode::Longitudinal, angle);
                const auto back = BoundaryEnergy(pair.to, pair.from, mode, *refracted);
                EXPECT_NEAR(in->Transmitted(mode), back->TransmittedL, 1e-9);
            }
}

TEST(BoundaryWavesTest, AcrylicWedgeOnSteelHasTheTextbookCriticalAngles)
{
    // J. and H. Krautkrämer, "Ultrasonic Testing of Materials", 4th ed., sec. 2.4: an acrylic
    // (Perspex) wedge on steel has its first critical angle at 27.5° and its second at 57°; the
    // longitudinal wave in the steel is gone past the first, the shear wave past the second.
    const double first = Degrees(std::asin(Acrylic.Longitudinal / Steel.Longitudinal));
    const double second = Degrees(std::asin(Acrylic.Longitudinal / Steel.Shear));
    EXPECT_NEAR(first, 27.5, 0.5);
    EXPECT_NEAR(second, 57.0, 0.5);
    EXPECT_GT(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, first - 0.2)->TransmittedL, 0);
    EXPECT_EQ(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, first + 0.2)->TransmittedL, 0);
    EXPECT_GT(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, second - 0.2)->TransmittedT, 0);
    EXPECT_EQ(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, second + 0.2)->TransmittedT, 0);
    // At normal incidence the same pair passes a quarter of the energy (Krautkrämer's table of
    // the acoustic impedances: acrylic 3.2, steel 46 MRayl).
    EXPECT_NEAR(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, 0)->TransmittedL, 0.24, 0.01);
}

TEST(BoundaryWavesTest, RefusesSolidsThatCannotCarryTheWaves)
{
    EXPECT_FALSE(BoundaryEnergy({0, 0, 0}, Steel, WaveMode::Longitudinal, 10));
    EXPECT_FALSE(BoundaryEnergy(Acrylic, {5940, 3250, 0}, WaveMode::Longitudinal, 10));
    EXPECT_FALSE(BoundaryEnergy(Acrylic, {3000, 3250, 7850}, WaveMode::Longitudinal, 10));
    EXPECT_FALSE(BoundaryEnergy(Acrylic, Steel, WaveMode::Longitudinal, 91));
}

}  // namespace
