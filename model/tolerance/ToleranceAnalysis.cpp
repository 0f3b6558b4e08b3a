#include "ToleranceAnalysis.h"

#include "SeededRandom.h"

#include "model/Translate.h"
#include "model/WallFit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

using Vec = std::array<double, 3>;

constexpr double Infinity = std::numeric_limits<double>::infinity();

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
Vec ToVec(const Vector3& v) { return {v.x, v.y, v.z}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Unit(const Vec& v)
{
    const double length = std::sqrt(Dot(v, v));
    return length > 0 ? Vec{v[0] / length, v[1] / length, v[2] / length} : v;
}

// Everything of a build that does not change with temperature.
struct PreparedBuild {
    double pipeSpeed = 0, waveguideSpeed = 0;  // at the design temperature, with the scatter
    double sinCut = 0;  // sin(W + δW)
    double vn = 0, vt = 0, vSquared = 0;  // the hole from the chord end: along n, along t, |v|²
    bool fitsWall = true;
};

// The least distance from the axis of the segment from a to b in the cross-section.
double ClosestRadius(double ax, double ay, double bx, double by)
{
    const double sx = bx - ax, sy = by - ay;
    const double squared = sx * sx + sy * sy;
    const double t = squared > 0 ? std::clamp(-(ax * sx + ay * sy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(ax + t * sx, ay + t * sy);
}

PreparedBuild Prepare(const ToleranceDesign& d, const Deviation& dev)
{
    PreparedBuild b;
    b.pipeSpeed = d.PipeSpeed * (1 + dev.PipeSpeedPercent / 100);
    b.waveguideSpeed = d.WaveguideSpeed * (1 + dev.WaveguideSpeedPercent / 100);
    const double cut = Radians(dev.RodAngle);
    b.sinCut = d.SinRefraction * std::cos(cut) + d.CosRefraction * std::sin(cut);

    // The hole in the transducer's frame: turned back by the transducer's turn round the axis.
    const double hx = d.Focus[0] + dev.HoleX, hy = d.Focus[1] + dev.HoleY;
    const double turn = d.OuterRadius > 0 ? dev.ChordEnd / d.OuterRadius : 0;
    const double c = std::cos(turn), s = std::sin(turn);
    const Vec hole{c * hx + s * hy, -s * hx + c * hy, d.Focus[2] - dev.M};
    const Vec v{hole[0] - d.Chord[0], hole[1] - d.Chord[1], hole[2] - d.Chord[2]};
    b.vn = Dot(v, d.Normal);
    b.vt = Dot(v, d.Tangent);
    b.vSquared = Dot(v, v);

    const double inner = d.InnerRadius - dev.Wall, outer = d.OuterRadius;
    const auto below = [&](double r) { return r < inner - WallFitSlack; };
    const auto above = [&](double r) { return r > outer + WallFitSlack; };
    const double focusRadius = std::hypot(hole[0], hole[1]);
    const double moved = focusRadius - d.FocusRadius;
    b.fitsWall = !below(focusRadius) && !above(focusRadius) &&
        !below(ClosestRadius(hole[0], hole[1], d.Chord[0], d.Chord[1])) &&
        !(d.ReflectorInnerRadius && (below(*d.ReflectorInnerRadius + moved) || above(*d.ReflectorOuterRadius + moved)));
    return b;
}

struct RayAt {
    bool refracted = false;
    double sinI = 0, cosI = 1, miss = 0;
};

RayAt Ray(const PreparedBuild& b, double pipeSpeed, double waveguideSpeed)
{
    RayAt ray;
    if (!(pipeSpeed > 0) || !(waveguideSpeed > 0)) return ray;
    ray.sinI = b.sinCut * pipeSpeed / waveguideSpeed;
    if (!(ray.sinI <= 1) || ray.sinI < 0) return ray;
    ray.refracted = true;
    ray.cosI = std::sqrt(1 - ray.sinI * ray.sinI);
    const double along = -b.vn * ray.cosI + b.vt * ray.sinI;
    ray.miss = std::sqrt(std::max(0.0, b.vSquared - along * along));
    return ray;
}

double PipeSpeedAt(const ToleranceDesign& d, const PreparedBuild& b, double temperature)
{
    return SpeedAt(b.pipeSpeed, d.In.PipePerKelvin, temperature, d.In.DesignTemperature);
}
double WaveguideSpeedAt(const ToleranceDesign& d, const PreparedBuild& b, double temperature)
{
    return SpeedAt(b.waveguideSpeed, d.In.WaveguidePerKelvin, temperature, d.In.DesignTemperature);
}

// The interval of x where a·x ≥ b holds, intersected into [lo, hi]; a is 0 only for a bound
// that holds at x = 0, and so everywhere.
void AtLeast(double a, double b, double& lo, double& hi)
{
    if (a > 0)
        lo = std::max(lo, b / a);
    else if (a < 0)
        hi = std::min(hi, b / a);
}

// A value the store keeps in single precision as it was typed: the shortest decimal that reads
// back as the same float (−0.55, not −0.5500000119).
double Typed(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double typed = value;
    if (error == std::errc{}) std::from_chars(buffer, end, typed);
    return typed;
}

}  // namespace

ToleranceInputs ReadToleranceInputs(const Parameters& p)
{
    ToleranceInputs in;
    in.DesignTemperature = Typed(p.DesignTemperature);
    in.TemperatureMin = Typed(std::min(p.TemperatureMin, p.TemperatureMax));
    in.TemperatureMax = Typed(std::max(p.TemperatureMin, p.TemperatureMax));
    const bool transverse = p.SoundingCase == 0;
    const auto coefficient = [](float stored) {
        const std::optional<double> known = KnownCoefficient(stored);
        return known ? std::optional<double>(Typed(stored)) : std::nullopt;
    };
    in.PipePerKelvin = coefficient(transverse ? p.CTPipePerKelvin : p.CLPipePerKelvin);
    in.WaveguidePerKelvin = coefficient(p.CLWSpeedPerKelvin);
    in.RodAngle = Typed(std::fabs(p.ToleranceRodAngle));
    in.ChordEnd = Typed(std::fabs(p.ToleranceChordEnd));
    in.M = Typed(std::fabs(p.ToleranceM));
    in.Hole = Typed(std::fabs(p.ToleranceHole));
    in.Wall = Typed(std::fabs(p.ToleranceWall));
    in.SpeedPercent = Typed(std::fabs(p.ToleranceSpeedPercent));
    in.AllowedMissFromReflector = !(p.AllowedMiss > 0);
    in.AllowedMiss = in.AllowedMissFromReflector ? Typed(p.ReflDiameter) / 2 : Typed(p.AllowedMiss);
    in.Distribution = p.ToleranceDistribution == 1 ? ToleranceDistribution::Normal : ToleranceDistribution::Uniform;
    return in;
}

ToleranceDesign MakeToleranceDesign(const Parameters& p)
{
    const PathReport report = MakePathReport(p, false);  // the parts' fit is not asked here
    const SoundingPathScalars& s = p.PathScalars;
    ToleranceDesign d;
    d.In = ReadToleranceInputs(p);
    d.Faults = report.Faults;
    d.TransverseCase = report.TransverseCase;
    d.PipeSpeed = s.PipeSpeed;
    d.WaveguideSpeed = s.WaveguideSpeed;
    d.Valid = report.PathValid && d.PipeSpeed > 0 && d.WaveguideSpeed > 0;
    // The incidence and the frame from the points themselves, in double precision, so that the
    // nominal build meets the focus to rounding.
    d.Focus = ToVec(p.FocusPoint);
    d.Chord = ToVec(p.ChordPoint);
    d.Normal = Unit({d.Chord[0], d.Chord[1], 0});
    const Vec ray = Unit({d.Chord[0] - d.Focus[0], d.Chord[1] - d.Focus[1], d.Chord[2] - d.Focus[2]});
    d.CosIncidence = std::clamp(Dot(d.Normal, ray), 0.0, 1.0);
    d.SinIncidence = std::sqrt(1 - d.CosIncidence * d.CosIncidence);
    d.IncidenceAngle = Degrees(std::atan2(d.SinIncidence, d.CosIncidence));
    d.Tangent = Unit({d.CosIncidence * d.Normal[0] - ray[0], d.CosIncidence * d.Normal[1] - ray[1],
                      d.CosIncidence * d.Normal[2] - ray[2]});
    if (d.SinIncidence == 0) d.Tangent = Unit(ToVec(p.PipeTangent));  // along the normal any tangent will do
    d.SinRefraction = d.PipeSpeed > 0 ? std::min(1.0, d.SinIncidence * d.WaveguideSpeed / d.PipeSpeed) : 1.0;
    d.CosRefraction = std::sqrt(1 - d.SinRefraction * d.SinRefraction);
    d.RefractionAngle = Degrees(std::asin(d.SinRefraction));
    d.RayLength = report.RayLength;
    d.OuterRadius = p.RPipe;
    d.InnerRadius = p.RPipeIn;
    d.FocusRadius = report.Wall.FocusRadius;
    d.ReflectorInnerRadius = report.Wall.ReflectorInnerRadius;
    d.ReflectorOuterRadius = report.Wall.ReflectorOuterRadius;
    return d;
}

BuildState EvaluateBuild(const ToleranceDesign& d, const Deviation& dev, double temperature)
{
    const PreparedBuild b = Prepare(d, dev);
    BuildState state;
    state.Temperature = temperature;
    state.PipeSpeed = PipeSpeedAt(d, b, temperature);
    state.WaveguideSpeed = WaveguideSpeedAt(d, b, temperature);
    state.FitsWall = b.fitsWall;
    const RayAt ray = Ray(b, state.PipeSpeed, state.WaveguideSpeed);
    if (ray.refracted) {
        state.IncidenceAngle = Degrees(std::atan2(ray.sinI, ray.cosI));
        state.Miss = ray.miss;
    }
    state.Works = d.Valid && ray.refracted && b.fitsWall && ray.miss <= d.In.AllowedMiss;
    return state;
}

std::vector<double> OperatingTemperatures(const ToleranceInputs& in, int count)
{
    if (in.TemperatureMax <= in.TemperatureMin || count < 2) return {in.TemperatureMin};
    std::vector<double> temperatures(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        temperatures[std::size_t(i)] = i + 1 == count
            ? in.TemperatureMax
            : in.TemperatureMin + (in.TemperatureMax - in.TemperatureMin) * i / (count - 1);
    return temperatures;
}

std::optional<TemperatureInterval> NominalWorkingRange(const ToleranceDesign& d)
{
    if (!d.Valid || !(d.In.AllowedMiss >= 0)) return std::nullopt;
    // The nominal build meets the focus at I and misses it by RayLength·|sin(I′ − I)|, so it
    // works while I − δ ≤ I′ ≤ min(I + δ, 90°) with sin δ = allowed / RayLength; that is,
    // while the ratio r = c_p/c_w stays between sin of those angles over sin W.
    const double halfPi = std::numbers::pi / 2;
    const double incidence = std::atan2(d.SinIncidence, d.CosIncidence);
    const double delta = d.In.AllowedMiss >= d.RayLength ? halfPi : std::asin(d.In.AllowedMiss / d.RayLength);
    TemperatureInterval range;
    double lo = -Infinity, hi = Infinity;
    const double p0 = d.PipeSpeed, w0 = d.WaveguideSpeed;
    const double kp = d.In.PipePerKelvin.value_or(0), kw = d.In.WaveguidePerKelvin.value_or(0);
    // Both speeds stay above nothing: k·x ≥ −c (the strict end is where the speed vanishes,
    // taken as the interval's end).
    AtLeast(kp, -p0, lo, hi);
    AtLeast(kw, -w0, lo, hi);
    if (d.SinRefraction > 0) {
        // With c_w(x) > 0, r(x) ≥ b is p0 + kp·x ≥ b·(w0 + kw·x): linear in x, x = T − T_d.
        const double low = std::sin(std::max(incidence - delta, 0.0)) / d.SinRefraction;
        const double high = std::sin(std::min(incidence + delta, halfPi)) / d.SinRefraction;
        AtLeast(kp - low * kw, low * w0 - p0, lo, hi);
        AtLeast(high * kw - kp, p0 - high * w0, lo, hi);
    }
    if (lo > 0 || hi < 0) return std::nullopt;
    range.From = d.In.DesignTemperature + lo;
    range.To = d.In.DesignTemperature + hi;
    return range;
}

std::optional<WorstCase> WorstCorner(const ToleranceDesign& d)
{
    if (!d.Valid) return std::nullopt;
    const ToleranceInputs& in = d.In;
    struct Axis {
        double Deviation::*member;
        double tolerance;
    };
    std::vector<Axis> axes;
    for (const Axis& axis :
         {Axis{&Deviation::RodAngle, in.RodAngle}, Axis{&Deviation::ChordEnd, in.ChordEnd}, Axis{&Deviation::M, in.M},
          Axis{&Deviation::HoleX, in.Hole}, Axis{&Deviation::HoleY, in.Hole}, Axis{&Deviation::Wall, in.Wall},
          Axis{&Deviation::PipeSpeedPercent, in.SpeedPercent},
          Axis{&Deviation::WaveguideSpeedPercent, in.SpeedPercent}})
        if (axis.tolerance > 0) axes.push_back(axis);
    std::vector<double> ends = {in.TemperatureMin};
    if (in.TemperatureMax > in.TemperatureMin) ends.push_back(in.TemperatureMax);

    std::optional<WorstCase> worst;
    double worstScore = -1;
    for (std::size_t corner = 0; corner < (std::size_t(1) << axes.size()); ++corner) {
        Deviation dev;
        for (std::size_t i = 0; i < axes.size(); ++i)
            dev.*axes[i].member = (corner >> i & 1) ? axes[i].tolerance : -axes[i].tolerance;
        for (double temperature : ends) {
            const BuildState state = EvaluateBuild(d, dev, temperature);
            const double score = state.Miss && state.FitsWall ? *state.Miss : Infinity;
            if (score > worstScore) {
                worstScore = score;
                worst = WorstCase{dev, state};
            }
        }
    }
    return worst;
}

double WorstMissOverRange(const ToleranceDesign& d, const Deviation& dev, const std::vector<double>& temperatures)
{
    const PreparedBuild b = Prepare(d, dev);
    if (!b.fitsWall) return Infinity;
    double worst = 0;
    for (double temperature : temperatures) {
        const RayAt ray = Ray(b, PipeSpeedAt(d, b, temperature), WaveguideSpeedAt(d, b, temperature));
        if (!ray.refracted) return Infinity;
        worst = std::max(worst, ray.miss);
    }
    return worst;
}

Deviation RandomDeviation(const ToleranceDesign& d, std::uint64_t seed, std::uint64_t index)
{
    SeededRandom random(seed, index);
    const bool normal = d.In.Distribution == ToleranceDistribution::Normal;
    const auto draw = [&](double tolerance) {
        return normal ? random.Normal() * tolerance / 3 : random.Symmetric() * tolerance;
    };
    // Drawn in a fixed order, each whether toleranced or not, so that a tolerance of 0 leaves
    // the other deviations of every build as they were.
    Deviation dev;
    dev.RodAngle = draw(d.In.RodAngle);
    dev.ChordEnd = draw(d.In.ChordEnd);
    dev.M = draw(d.In.M);
    dev.HoleX = draw(d.In.Hole);
    dev.HoleY = draw(d.In.Hole);
    dev.Wall = draw(d.In.Wall);
    dev.PipeSpeedPercent = draw(d.In.SpeedPercent);
    dev.WaveguideSpeedPercent = draw(d.In.SpeedPercent);
    return dev;
}

void RunYieldBuilds(const ToleranceDesign& d, std::uint64_t seed, const std::vector<double>& temperatures,
                    std::size_t first, std::size_t last, std::vector<double>& worstMiss)
{
    for (std::size_t i = first; i < last && i < worstMiss.size(); ++i)
        worstMiss[i] = d.Valid ? WorstMissOverRange(d, RandomDeviation(d, seed, i), temperatures) : Infinity;
}

YieldEstimate SummariseYield(const ToleranceDesign& d, std::uint64_t seed, std::vector<double> worstMiss)
{
    YieldEstimate estimate;
    estimate.Seed = seed;
    estimate.Samples = int(worstMiss.size());
    estimate.Working =
        int(std::count_if(worstMiss.begin(), worstMiss.end(), [&](double miss) { return miss <= d.In.AllowedMiss; }));
    estimate.Yield = estimate.Samples > 0 ? double(estimate.Working) / estimate.Samples : 0;
    estimate.WorstMiss = std::move(worstMiss);
    return estimate;
}

YieldEstimate EstimateYield(const ToleranceDesign& d, int samples, std::uint64_t seed, int temperatureCount)
{
    std::vector<double> worstMiss(std::size_t(std::max(samples, 0)));
    RunYieldBuilds(d, seed, OperatingTemperatures(d.In, temperatureCount), 0, worstMiss.size(), worstMiss);
    return SummariseYield(d, seed, std::move(worstMiss));
}

ToleranceReport MakeToleranceReport(const Parameters& store, int samples, std::uint64_t seed)
{
    ToleranceReport r;
    r.Design = MakeToleranceDesign(store);
    const ToleranceDesign& d = r.Design;
    const ToleranceInputs& in = d.In;
    if (!in.PipePerKelvin)
        r.Notes.push_back(
            d.TransverseCase
                ? translate("ToleranceAnalysis",
                            "Скорость поперечной волны в трубе не зависит от температуры: коэффициент не задан")
                : translate("ToleranceAnalysis",
                            "Скорость продольной волны в трубе не зависит от температуры: коэффициент не задан"));
    if (!in.WaveguidePerKelvin)
        r.Notes.push_back(translate("ToleranceAnalysis",
                                    "Скорость звука в волноводе не зависит от температуры: коэффициент не задан"));
    if (!d.Valid) return r;

    for (double temperature : OperatingTemperatures(in, ToleranceTemperatureCount))
        r.Curve.push_back(EvaluateBuild(d, Deviation{}, temperature));
    r.Working = NominalWorkingRange(d);
    if (r.Working) {
        if (r.Working->From > in.TemperatureMin) r.WorkingFrom = r.Working->From;
        if (r.Working->To < in.TemperatureMax) r.WorkingTo = r.Working->To;
        // Where the nominal build stops working inside the operating range, the upper end first.
        const double failsAt = r.WorkingTo ? *r.WorkingTo : r.WorkingFrom.value_or(0);
        if (r.WorkingTo || r.WorkingFrom) r.NominalFailsAt = std::clamp(failsAt, in.TemperatureMin, in.TemperatureMax);
    }
    r.Worst = WorstCorner(d);
    r.Works = r.Working && !r.NominalFailsAt && r.Worst && r.Worst->State.Works;
    if (r.Works && r.Worst->State.Miss) r.Margin = in.AllowedMiss - *r.Worst->State.Miss;
    if (samples > 0) r.Yield = EstimateYield(d, samples, seed, ToleranceTemperatureCount);
    return r;
}
