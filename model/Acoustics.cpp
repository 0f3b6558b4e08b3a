#include "Acoustics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Decibels for an energy share; none for a share that is not positive.
std::optional<double> LossDb(double share)
{
    if (!(share > 0)) return std::nullopt;
    return -10 * std::log10(share);
}

// Millimetres for a speed in m/s at a frequency in MHz.
std::optional<double> Wavelength(double speed, double frequency)
{
    if (!(speed > 0) || !(frequency > 0)) return std::nullopt;
    return speed / (frequency * 1000.0);
}

// The −6 dB half angle of a circular piston, degrees (Krautkrämer: sin γ = 0.51·λ/D); none
// when the element is too small to send a beam (0.51·λ ≥ D).
constexpr double HalfAngleFactor = 0.51;

// Percent for a factor on a speed.
double Percent(double factor) { return (factor - 1) * 100; }

}  // namespace

ElasticSolid RodSolid(const Parameters& p) { return {p.CLWSpeed, p.CTWSpeed, p.WDensity}; }
ElasticSolid PipeSolid(const Parameters& p) { return {p.CLPipe, p.CTPipe, p.PipeDensity}; }

bool HoleReached(double width, double miss, double holeRadius) { return std::fabs(miss) <= width / 2 + holeRadius; }

DesignAcoustics MakeDesignAcoustics(const Parameters& p)
{
    const SoundingPathScalars& s = p.PathScalars;
    DesignAcoustics a;
    a.TransverseCase = p.SoundingCase == 0;
    const ElasticSolid rod = RodSolid(p), pipe = PipeSolid(p);
    const double cw = rod.Longitudinal;
    const double cp = a.TransverseCase ? pipe.Shear : pipe.Longitudinal;
    const WaveMode wanted = a.TransverseCase ? WaveMode::Shear : WaveMode::Longitudinal;

    if (cw > 0 && cw < pipe.Longitudinal) a.FirstCriticalAngle = Degrees(std::asin(cw / pipe.Longitudinal));
    if (cw > 0 && cw < pipe.Shear) a.SecondCriticalAngle = Degrees(std::asin(cw / pipe.Shear));
    a.WavelengthRod = Wavelength(cw, p.Frequency);
    a.WavelengthPipe = Wavelength(cp, p.Frequency);

    const bool refracts = !s.NoPipeDiameter && !s.ChordTooLong && !s.RayFromOutside && !s.NoRefractedWave;
    if (!refracts || !(cw > 0) || !(cp > 0)) return a;
    // Sine and cosine of I from one value, W from Snell's law in double precision.
    const double cosI = std::clamp(double(s.CosIncidence), 0.0, 1.0);
    const double sinI = std::sqrt(1 - cosI * cosI);
    const double sinW = std::min(1.0, sinI * cw / cp);
    a.WantedAngle = Degrees(std::atan2(sinI, cosI));
    a.RodAngle = Degrees(std::asin(sinW));

    a.LongitudinalAngle = SnellAngle(cw, pipe.Longitudinal, a.RodAngle);
    a.ShearAngle = SnellAngle(cw, pipe.Shear, a.RodAngle);
    a.SecondModeAngle = a.TransverseCase ? a.LongitudinalAngle : a.ShearAngle;
    // The path's own rule decides the fault (SoundingPath.cpp), so the two never disagree at
    // the critical angle itself.
    a.SecondModeEnters = s.SecondModeEnters;
    if (a.SecondModeEnters && !a.SecondModeAngle) a.SecondModeAngle = 90.0;

    // sin I′ = sin I · (c_p′/c_p) / (c_w′/c_w) reaches 1 at a pipe factor of 1/sin I or a rod
    // factor of sin I.
    if (sinI > 0) {
        a.SpeedMarginPipePercent = Percent(1 / sinI);
        a.SpeedMarginWaveguidePercent = Percent(sinI);
    }

    const double rayInWall =
        std::hypot(double(p.ChordPoint.x) - p.FocusPoint.x, double(p.ChordPoint.y) - p.FocusPoint.y,
                   double(p.ChordPoint.z) - p.FocusPoint.z);
    const double rodPath = double(p.WLength) + p.WDLength;
    const double frequency = p.Frequency;

    a.EnergyIn = BoundaryEnergy(rod, pipe, WaveMode::Longitudinal, a.RodAngle);
    a.EnergyBack = BoundaryEnergy(pipe, rod, wanted, a.WantedAngle);
    a.Available = a.EnergyIn && a.EnergyBack;
    if (a.Available) {
        const std::optional<double> in = LossDb(a.EnergyIn->Transmitted(wanted));
        const std::optional<double> back = LossDb(a.EnergyBack->TransmittedL);
        if (in && back) a.BoundaryLossDb = *in + *back;
    }
    a.RodAttenuationKnown = p.WAttenuation > 0;
    a.PipeAttenuationKnown = p.PipeAttenuation > 0;
    if (frequency > 0) {
        const double rodLoss = a.RodAttenuationKnown ? p.WAttenuation * rodPath : 0;
        const double wallLoss = a.PipeAttenuationKnown ? p.PipeAttenuation * rayInWall : 0;
        a.AttenuationLossDb = 2 * frequency * (rodLoss + wallLoss);
    }
    if (a.BoundaryLossDb && a.AttenuationLossDb) a.RoundTripLossDb = *a.BoundaryLossDb + *a.AttenuationLossDb;

    // The beam.
    const double diameter = p.PEPDiameter;
    if (!a.WavelengthRod || !(diameter > 0)) return a;
    const double lambda = *a.WavelengthRod;
    a.NearFieldLength = diameter * diameter / (4 * lambda);
    a.PathInRodWavelengths = rodPath + rayInWall * cp / cw;
    a.ReflectorInNearField = *a.PathInRodWavelengths < *a.NearFieldLength;
    const double sinHalf = HalfAngleFactor * lambda / diameter;
    if (!(sinHalf < 1)) return a;
    const double half = std::asin(sinHalf);
    a.BeamHalfAngleRod = Degrees(half);
    // The beam's edges in the wall: W ± γ refracted, the upper one at most grazing.
    const double w = std::asin(sinW), incidence = std::atan2(sinI, cosI);
    const double upper = std::asin(std::clamp(std::sin(w + half) * cp / cw, -1.0, 1.0));
    const double lower = std::asin(std::clamp(std::sin(w - half) * cp / cw, -1.0, 1.0));
    a.BeamHalfAnglePipe = Degrees((upper - lower) / 2);
    const double cosW = std::cos(w);
    if (cosW > 0) {
        const double virtualSource = rodPath * (cw / cp) * (cosI * cosI) / (cosW * cosW);
        const double reach = virtualSource + rayInWall;
        a.BeamWidthAtReflector = reach * (std::tan(upper - incidence) + std::tan(incidence - lower));
        const double holeRadius = p.ReflDiameter / 2.0;
        a.HoleInBeam = *a.BeamWidthAtReflector > 0 && HoleReached(*a.BeamWidthAtReflector, 0, holeRadius);
        // The drifted ray misses the focus by R·|sin(I′ − I)| (SpeedSensitivity.h); the hole
        // stays in the beam while that is within half the width and the hole's radius.
        if (a.HoleInBeam && rayInWall > 0 && sinI > 0) {
            const double reachable = *a.BeamWidthAtReflector / 2 + holeRadius;
            const double delta = reachable >= rayInWall ? std::numbers::pi / 2 : std::asin(reachable / rayInWall);
            const double halfPi = std::numbers::pi / 2;
            if (incidence - delta > 0) a.HoleInBeamPipeLowPercent = Percent(std::sin(incidence - delta) / sinI);
            a.HoleInBeamPipeHighPercent = Percent(std::sin(std::min(incidence + delta, halfPi)) / sinI);
        }
    }
    return a;
}

std::vector<TransmissionPoint> TransmissionCurve(const ElasticSolid& rod, const ElasticSolid& pipe, WaveMode wanted,
                                                 int count)
{
    std::vector<TransmissionPoint> curve;
    if (count < 2) return curve;
    curve.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double angle = 90.0 * i / (count - 1);
        const std::optional<EnergySplit> e = BoundaryEnergy(rod, pipe, WaveMode::Longitudinal, angle);
        curve.push_back({angle, e ? e->Transmitted(wanted) : 0.0});
    }
    return curve;
}
