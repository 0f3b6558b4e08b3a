#pragma once
// How far the sounding ray misses the reflector when the sound speeds differ from those the
// transducer was designed for. The waveguide is machined once, at the angle W the nominal speeds
// give; with other speeds the wave it sends refracts into the pipe at I′ (sin I′ = sin W · c_p′ / c_w′)
// and leaves the chord point along −cos I′ · PipeNormal + sin I′ · PipeTangent. The miss is the
// distance from the focus, where the reflector sits, to that ray's line.
#include "BoundaryWaves.h"
#include "Params.h"
#include "PathReport.h"

#include <optional>
#include <vector>

// What the nominal path fixes: the geometry does not depend on the speeds, only the refraction
// at the chord point does.
struct SensitivityDesign {
    bool Valid = false;  // the nominal path refracts; without that no waveguide is designed
    std::vector<PathFault> Faults;  // every fault of the nominal path, as the path report gives them
    double PipeSpeed = 0;  // nominal, m/s: the speed the sounding case chose
    double WaveguideSpeed = 0;
    double SinIncidence = 0, CosIncidence = 1;  // the nominal I
    double IncidenceAngle = 0;  // I, degrees
    double RefractionAngle = 0;  // W, degrees: the machined waveguide angle
    double RayLength = 0;  // from the focus to the chord point, mm
    double ReflectorRadius = 0;  // half the reflector's drawn size, mm
    Vector3 FocusPoint, ChordPoint, PipeNormal, PipeTangent;
    // The rod and the pipe at the nominal speeds, for the energy through the boundary; the
    // wanted pipe wave is the shear wave in case T.
    ElasticSolid Rod, Pipe;
    bool TransverseCase = true;

    bool operator==(const SensitivityDesign&) const = default;
};

// The design of the last sounding path calculation on `store`.
SensitivityDesign MakeSensitivityDesign(const Parameters& store);

// The refracted ray for one pair of speeds.
struct DriftedRay {
    double IncidenceAngle = 0;  // I′, degrees
    double IncidenceChange = 0;  // I′ − I, degrees
    double Miss = 0;  // from the focus to the ray's line, mm
    // The wanted pipe wave's share of the rod's energy at W (in), and the rod's longitudinal
    // share of the echo at I′ (back); each solid's speeds both move by its change. None where a
    // solid has no density.
    std::optional<double> TransmissionIn, TransmissionBack;
};

struct SpeedDrift {
    double PipeChange = 0;  // percent of the nominal pipe speed
    double WaveguideChange = 0;  // percent of the nominal waveguide speed
    double PipeSpeed = 0;  // m/s
    double WaveguideSpeed = 0;
    // None beyond the critical angle (sin I′ > 1: no refracted wave) or without a design.
    std::optional<DriftedRay> Ray;
    // °C, where the changes are those of a temperature (SweepTemperatures).
    std::optional<double> Temperature;
};

// The ray when the pipe speed changes by `pipeChange` percent and the waveguide's by
// `waveguideChange` percent.
SpeedDrift DriftAt(const SensitivityDesign& design, double pipeChange, double waveguideChange);

// Evenly spaced changes in percent: From, ..., To in Count points (From alone when Count is 1).
struct SpeedSteps {
    double From = 0;
    double To = 0;
    int Count = 1;
    double At(int i) const { return Count > 1 ? From + (To - From) * i / (Count - 1) : From; }
};

// Every combination, the pipe's change in the outer order and the waveguide's in the inner.
std::vector<SpeedDrift> SweepSpeeds(const SensitivityDesign& design, const SpeedSteps& pipe,
                                    const SpeedSteps& waveguide);

// The design at each temperature of `temperatures` (°C): each speed changed by its coefficient
// (m/s per K, none: held fixed) times the temperature's distance from the design temperature.
std::vector<SpeedDrift> SweepTemperatures(const SensitivityDesign& design, const SpeedSteps& temperatures,
                                          double designTemperature, std::optional<double> pipePerKelvin,
                                          std::optional<double> waveguidePerKelvin);

// The changes of one speed, the other at its nominal value, for which the ray is refracted and
// misses the focus by no more than a tolerance; percent, a missing end is unbounded (the pipe
// speed may fall to nothing, the waveguide's rise without end). The range always holds 0.
struct ToleratedRange {
    std::optional<double> Low, High;
};
struct ToleratedChanges {
    ToleratedRange Pipe, Waveguide;
};
// Nothing without a design.
std::optional<ToleratedChanges> ToleratedSpeedChanges(const SensitivityDesign& design, double toleranceMm);
