#pragma once
// Does the design work over the process temperatures and the workshop's tolerances?
//
// The waveguide is machined for the nominal design: its cut sends the wave into the pipe at
// the angle W that the speeds entered (at the design temperature T_d) give for the nominal
// incidence I. A built transducer differs from the design by a deviation of each toleranced
// dimension. For one build at a temperature T:
//  1. Speeds: c(T) = c·(1 + ε) + k·(T − T_d) for the pipe's speed of the sounding case and the
//     waveguide's, ε the batch's scatter, k the material's coefficient (SpeedTemperature.h;
//     held at 0 where none is known).
//  2. Refraction at the chord end (Snell): sin I′ = sin(W + δW) · c_p(T) / c_w(T). Above 1 no
//     refracted wave enters the pipe and the build fails at T.
//  3. The ray leaves the chord end C along d = −cos I′·n + sin I′·t, n the outward normal and
//     t the tangent in the plane of incidence of the nominal design.
//  4. The transducer seats on the round surface δs off its place round the pipe (a turn of
//     δs/R about the pipe's axis) and δM along the axis; the hole is drilled δx, δy off the
//     focus F in the cross-section. In the transducer's frame the hole's centre is
//     H = Rz(−δs/R)·(F + (δx, δy, 0)) − δM·z.
//  5. The miss: the distance from H to the ray's line, √(|v|² − (v·d)²) with v = H − C.
//  6. The wall: the outer diameter is the reference, so a wall δt thicker moves the inner
//     surface to R_in − δt. The build fails when the hole's centre, the straight line from it
//     to the chord end or the reflector's hole leaves the wall (the hole's radii move with the
//     focus's distance from the axis; the slack is WallFitSlack).
// A build works at T when it has a refracted wave, misses by no more than the allowed miss and
// fits in the wall; over the operating range when it does at every temperature of the range.
//
// I′ changes monotonically with T (c_p/c_w is a quotient of two linear functions) and the miss
// grows on either side of the angle that meets the hole, so over a range of temperatures a build
// is worst at one of its ends: the worst case needs only the range's two ends, and the working
// range's ends solve a linear equation each (NominalWorkingRange), not a scan.
#include "model/Params.h"
#include "model/PathReport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

enum class ToleranceDistribution { Uniform, Normal };

// What the store says of the operating conditions and the tolerances, ready to use.
struct ToleranceInputs {
    double DesignTemperature = 20, TemperatureMin = 20, TemperatureMax = 20;  // °C
    // The slopes of the two speeds the refraction uses, m/s per K; none where not known.
    std::optional<double> PipePerKelvin, WaveguidePerKelvin;
    // ± each: degrees, millimetres, millimetres, millimetres, millimetres, percent.
    double RodAngle = 0, ChordEnd = 0, M = 0, Hole = 0, Wall = 0, SpeedPercent = 0;
    double AllowedMiss = 0;  // mm
    bool AllowedMissFromReflector = true;  // none entered: half the reflector's diameter
    ToleranceDistribution Distribution = ToleranceDistribution::Uniform;

    bool operator==(const ToleranceInputs&) const = default;
};
ToleranceInputs ReadToleranceInputs(const Parameters& store);

// The nominal design the builds deviate from, in double precision.
struct ToleranceDesign {
    bool Valid = false;  // the nominal path exists; nothing is analysed without it
    std::vector<PathFault> Faults;
    ToleranceInputs In;
    bool TransverseCase = true;
    double PipeSpeed = 0, WaveguideSpeed = 0;  // at the design temperature, m/s
    double IncidenceAngle = 0, RefractionAngle = 0;  // I and W, degrees
    double SinIncidence = 0, CosIncidence = 1, SinRefraction = 0, CosRefraction = 1;
    double RayLength = 0;  // from the focus to the chord end, mm
    double OuterRadius = 0, InnerRadius = 0;
    std::array<double, 3> Focus{}, Chord{}, Normal{}, Tangent{};
    double FocusRadius = 0;
    std::optional<double> ReflectorInnerRadius, ReflectorOuterRadius;

    bool operator==(const ToleranceDesign&) const = default;
};
// The design of the last sounding path calculation on `store`.
ToleranceDesign MakeToleranceDesign(const Parameters& store);

// One build's deviations from the design: degrees, millimetres and percent.
struct Deviation {
    double RodAngle = 0;
    double ChordEnd = 0;  // along the surface round the pipe
    double M = 0;
    double HoleX = 0, HoleY = 0;  // in the cross-section
    double Wall = 0;  // thicker
    double PipeSpeedPercent = 0, WaveguideSpeedPercent = 0;

    bool operator==(const Deviation&) const = default;
};

// A build at one temperature.
struct BuildState {
    double Temperature = 0;
    double PipeSpeed = 0, WaveguideSpeed = 0;  // m/s
    std::optional<double> IncidenceAngle;  // I′, degrees; none without a refracted wave
    std::optional<double> Miss;  // mm; none without a refracted wave
    bool FitsWall = true;
    bool Works = false;
};
BuildState EvaluateBuild(const ToleranceDesign& design, const Deviation& deviation, double temperature);

// Count temperatures evenly from the range's minimum to its maximum; one when they are equal.
std::vector<double> OperatingTemperatures(const ToleranceInputs& in, int count);

// The temperatures at which the nominal build works, solved exactly: an interval that holds
// the design temperature, an end infinite where it never stops working that way. None for a
// design that does not work even at the design temperature.
struct TemperatureInterval {
    double From = -std::numeric_limits<double>::infinity();
    double To = std::numeric_limits<double>::infinity();
};
std::optional<TemperatureInterval> NominalWorkingRange(const ToleranceDesign& design);

// The worst build over every corner of the tolerance box (each toleranced deviation at plus or
// minus its tolerance) at the operating range's two ends: a build without a refracted wave or
// out of the wall is worse than any miss, else the larger miss is worse; the first found wins a
// tie. Only toleranced deviations are varied.
struct WorstCase {
    Deviation Corner;
    BuildState State;
};
std::optional<WorstCase> WorstCorner(const ToleranceDesign& design);

// The worst a build does over the temperatures: its largest miss, infinite when it loses the
// refracted wave at one of them or does not fit in the wall.
double WorstMissOverRange(const ToleranceDesign& design, const Deviation& deviation,
                          const std::vector<double>& temperatures);

// The deviations of build `index` of a yield run with `seed`: each uniform within its
// tolerance or normal with the tolerance as 3σ, as the inputs choose.
Deviation RandomDeviation(const ToleranceDesign& design, std::uint64_t seed, std::uint64_t index);

// A yield run in pieces: builds [first, last) of the run with `seed`, their worst misses
// over `temperatures` written to worstMiss[first..last).
void RunYieldBuilds(const ToleranceDesign& design, std::uint64_t seed, const std::vector<double>& temperatures,
                    std::size_t first, std::size_t last, std::vector<double>& worstMiss);

struct YieldEstimate {
    int Samples = 0;
    std::uint64_t Seed = 0;
    int Working = 0;
    double Yield = 0;  // Working / Samples
    std::vector<double> WorstMiss;  // per build, mm; infinite for a build that fails otherwise
};
YieldEstimate EstimateYield(const ToleranceDesign& design, int samples, std::uint64_t seed, int temperatureCount);
// The share of builds within the allowed miss.
YieldEstimate SummariseYield(const ToleranceDesign& design, std::uint64_t seed, std::vector<double> worstMiss);

// How many temperatures the curve and each yield build are evaluated at.
inline constexpr int ToleranceTemperatureCount = 41;
inline constexpr int DefaultYieldSamples = 10000;
inline constexpr std::uint64_t DefaultYieldSeed = 1;

// Everything the window, the record and the command line show.
struct ToleranceReport {
    ToleranceDesign Design;
    std::vector<BuildState> Curve;  // the nominal build over the operating range
    std::optional<TemperatureInterval> Working;  // unclipped
    // The working range within the operating range: an end that reaches beyond the operating
    // range's end is none.
    std::optional<double> WorkingFrom, WorkingTo;
    std::optional<WorstCase> Worst;
    std::optional<YieldEstimate> Yield;
    bool Works = false;  // every corner works over the whole range
    std::optional<double> Margin;  // allowed less the worst miss, mm, while it works
    // Why it does not: the nominal build stops working inside the range (at NominalFailsAt,
    // the end of the working range nearer the range's failing end), else the worst corner
    // fails at its temperature.
    std::optional<double> NominalFailsAt;
    std::vector<std::string> Notes;  // speeds held fixed and the like
};
// With samples 0 no yield is estimated (the window runs it in the background).
ToleranceReport MakeToleranceReport(const Parameters& store, int samples = DefaultYieldSamples,
                                    std::uint64_t seed = DefaultYieldSeed);
