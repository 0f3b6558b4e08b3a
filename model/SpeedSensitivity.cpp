#include "SpeedSensitivity.h"

#include "Acoustics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

SensitivityDesign MakeSensitivityDesign(const Parameters& p)
{
    const PathReport report = MakePathReport(p, false);  // the parts' fit is not asked here
    const SoundingPathScalars& s = p.PathScalars;
    SensitivityDesign d;
    d.Faults = report.Faults;
    d.PipeSpeed = s.PipeSpeed;
    d.WaveguideSpeed = s.WaveguideSpeed;
    // Only a path without refraction leaves nothing designed; a focus, ray or reflector that does
    // not sit in the wall is the report's to warn about, the refraction is still what it is.
    const auto noRefraction = [](PathFault f) {
        return f == PathFault::NoPipeDiameter || f == PathFault::ChordTooLong || f == PathFault::RayFromOutside ||
            f == PathFault::NoRefractedWave;
    };
    d.Valid = std::none_of(d.Faults.begin(), d.Faults.end(), noRefraction) && d.PipeSpeed > 0 && d.WaveguideSpeed > 0;
    // Sine and cosine from one value, so that the nominal speeds give back I exactly.
    d.CosIncidence = std::clamp(double(s.CosIncidence), 0.0, 1.0);
    d.SinIncidence = std::sqrt(1 - d.CosIncidence * d.CosIncidence);
    d.IncidenceAngle = Degrees(std::atan2(d.SinIncidence, d.CosIncidence));
    d.RefractionAngle = report.RefractionAngle;
    d.RayLength = report.RayLength;
    d.ReflectorRadius = p.ReflDiameter / 2.0;
    d.FocusPoint = p.FocusPoint;
    d.ChordPoint = p.ChordPoint;
    d.PipeNormal = p.PipeNormal;
    d.PipeTangent = p.PipeTangent;
    d.Rod = RodSolid(p);
    d.Pipe = PipeSolid(p);
    d.TransverseCase = p.SoundingCase == 0;
    return d;
}

SpeedDrift DriftAt(const SensitivityDesign& d, double pipeChange, double waveguideChange)
{
    SpeedDrift drift;
    drift.PipeChange = pipeChange;
    drift.WaveguideChange = waveguideChange;
    const double pipeFactor = 1 + pipeChange / 100;
    const double waveguideFactor = 1 + waveguideChange / 100;
    drift.PipeSpeed = d.PipeSpeed * pipeFactor;
    drift.WaveguideSpeed = d.WaveguideSpeed * waveguideFactor;
    if (!d.Valid || !(pipeFactor > 0) || !(waveguideFactor > 0)) return drift;

    // sin W = sin I · c_w / c_p at the nominal speeds, so sin I′ = sin W · c_p′ / c_w′ is sin I
    // scaled by the two factors; at 1 and 1 it is sin I itself, and the miss exactly 0.
    const double ratio = pipeFactor / waveguideFactor;
    const double sinI = d.SinIncidence * ratio;
    if (sinI > 1) return drift;
    const double cosI = std::sqrt(1 - sinI * sinI);
    // The new ray −cos I′·n + sin I′·t and the nominal one −cos I·n + sin I·t lie in the plane
    // of incidence, which holds the focus at RayLength along the nominal ray from the chord
    // point: the focus is RayLength·|sin(I′ − I)| from the new ray's line. The sine of the
    // change as (sin²I′ − sin²I) / sin(I′ + I) keeps small changes precise and is 0 at a ratio of 1.
    const double sinSum = sinI * d.CosIncidence + cosI * d.SinIncidence;
    const double sinChange = sinSum > 0 ? d.SinIncidence * d.SinIncidence * (ratio * ratio - 1) / sinSum : 0;
    const double cosChange = cosI * d.CosIncidence + sinI * d.SinIncidence;
    drift.Ray = DriftedRay{Degrees(std::atan2(sinI, cosI)), Degrees(std::atan2(sinChange, cosChange)),
                           d.RayLength * std::fabs(sinChange), std::nullopt, std::nullopt};
    const ElasticSolid rod{d.Rod.Longitudinal * waveguideFactor, d.Rod.Shear * waveguideFactor, d.Rod.Density};
    const ElasticSolid pipe{d.Pipe.Longitudinal * pipeFactor, d.Pipe.Shear * pipeFactor, d.Pipe.Density};
    const WaveMode wanted = d.TransverseCase ? WaveMode::Shear : WaveMode::Longitudinal;
    if (const auto in = BoundaryEnergy(rod, pipe, WaveMode::Longitudinal, d.RefractionAngle))
        drift.Ray->TransmissionIn = in->Transmitted(wanted);
    if (const auto back = BoundaryEnergy(pipe, rod, wanted, drift.Ray->IncidenceAngle))
        drift.Ray->TransmissionBack = back->TransmittedL;
    return drift;
}

std::vector<SpeedDrift> SweepSpeeds(const SensitivityDesign& design, const SpeedSteps& pipe,
                                    const SpeedSteps& waveguide)
{
    std::vector<SpeedDrift> points;
    points.reserve(std::size_t(std::max(pipe.Count, 0)) * std::size_t(std::max(waveguide.Count, 0)));
    for (int i = 0; i < pipe.Count; ++i)
        for (int j = 0; j < waveguide.Count; ++j) points.push_back(DriftAt(design, pipe.At(i), waveguide.At(j)));
    return points;
}

std::vector<SpeedDrift> SweepTemperatures(const SensitivityDesign& design, const SpeedSteps& temperatures,
                                          double designTemperature, std::optional<double> pipePerKelvin,
                                          std::optional<double> waveguidePerKelvin)
{
    std::vector<SpeedDrift> points;
    points.reserve(std::size_t(std::max(temperatures.Count, 0)));
    const auto percent = [](double speed, std::optional<double> perKelvin, double difference) {
        return speed > 0 && perKelvin ? 100 * *perKelvin * difference / speed : 0.0;
    };
    for (int i = 0; i < temperatures.Count; ++i) {
        const double t = temperatures.At(i), difference = t - designTemperature;
        SpeedDrift drift = DriftAt(design, percent(design.PipeSpeed, pipePerKelvin, difference),
                                   percent(design.WaveguideSpeed, waveguidePerKelvin, difference));
        drift.Temperature = t;
        points.push_back(drift);
    }
    return points;
}

std::optional<ToleratedChanges> ToleratedSpeedChanges(const SensitivityDesign& d, double toleranceMm)
{
    if (!d.Valid || !(toleranceMm >= 0)) return std::nullopt;
    ToleratedChanges changes;
    // A ray along the normal stays along it whatever the speeds.
    if (d.SinIncidence == 0) return changes;

    // The miss grows with |I′ − I| on either side, so the tolerance allows I′ within I ± δ,
    // and refraction I′ ≤ 90°; sin I′ / sin I is then the ratio of the factors, c_p′/c_p over c_w′/c_w.
    const double halfPi = std::numbers::pi / 2;
    const double delta = toleranceMm >= d.RayLength ? halfPi : std::asin(toleranceMm / d.RayLength);
    const double incidence = std::atan2(d.SinIncidence, d.CosIncidence);
    const double lowAngle = incidence - delta;
    const double highAngle = std::min(incidence + delta, halfPi);
    const std::optional<double> lowRatio =
        lowAngle > 0 ? std::optional<double>(std::sin(lowAngle) / d.SinIncidence) : std::nullopt;
    const double highRatio = std::sin(highAngle) / d.SinIncidence;

    const auto percent = [](double factor) { return (factor - 1) * 100; };
    if (lowRatio) changes.Pipe.Low = percent(*lowRatio);
    changes.Pipe.High = percent(highRatio);
    changes.Waveguide.Low = percent(1 / highRatio);
    if (lowRatio) changes.Waveguide.High = percent(1 / *lowRatio);
    return changes;
}
