#pragma once
// The acoustics of a design at the rod–pipe boundary, from the store after a sounding path
// calculation: which pipe waves the rod's longitudinal wave at W sends into the wall, how much
// energy crosses the boundary on the way in and back, and how wide the beam is at the reflector.
//
// Approximations, said wherever the figures are shown:
// - the boundary is flat, welded and infinite, the waves plane (BoundaryWaves.h): no couplant
//   layer, no roughness, no curvature of the pipe surface;
// - the piezo element is a circular piston radiating into the rod; its near field
//   N = D²/(4λ) and its −6 dB half angle sin γ = 0.51·λ/D are those of the far field
//   (J. and H. Krautkrämer, "Ultrasonic Testing of Materials", 4th ed., 1990, sec. 4.3);
// - the beam's edges refract by Snell's law like rays; in the plane of incidence the refracted
//   beam diverges from a virtual source L·(c_w/c_p)·cos²I/cos²W behind the boundary (L the
//   path in the rod and its base), and its width at the reflector is measured across the ray;
// - the reflector lies in the near field when the path, counted in the rod's wavelengths
//   (L + R·c_p/c_w, R the ray in the wall), is shorter than N;
// - attenuation is a figure per material at 1 MHz, scaled linearly with the frequency and
//   applied to whichever wave travels; a material without one adds nothing.
#include "BoundaryWaves.h"
#include "Params.h"

#include <optional>
#include <vector>

struct DesignAcoustics {
    // The design refracts and every speed and density is positive; otherwise only the
    // critical angles and the wavelengths may be given.
    bool Available = false;
    bool TransverseCase = true;  // the wanted pipe wave is shear (case T), else longitudinal
    double RodAngle = 0;  // W, degrees: the rod's longitudinal wave at the boundary
    double WantedAngle = 0;  // I, degrees: the wanted pipe wave

    // From the rod into the pipe, degrees in the rod; none where the rod is not slower.
    std::optional<double> FirstCriticalAngle;  // against the pipe's longitudinal speed
    std::optional<double> SecondCriticalAngle;  // against the pipe's shear speed
    // The pipe waves that enter at W and their angles in the wall.
    std::optional<double> LongitudinalAngle, ShearAngle;
    // The other pipe wave, when it enters: in case T a fault (two echoes), in case L a note.
    std::optional<double> SecondModeAngle;
    bool SecondModeEnters = false;  // case T with a longitudinal wave entering

    // How far one speed may move, the other nominal, before the wanted wave is lost
    // (sin I′ reaches 1): the pipe speed's rise and the rod speed's fall, percent of each.
    // None where it cannot be lost (a ray along the normal, or no design).
    std::optional<double> SpeedMarginPipePercent, SpeedMarginWaveguidePercent;

    // Rod → pipe for the rod's longitudinal wave at W; pipe → rod for the echo in the wanted
    // mode at I.
    std::optional<EnergySplit> EnergyIn, EnergyBack;
    // Decibels lost on the way from one piezo element to the other: the boundary twice (the
    // wanted wave in, the rod's longitudinal wave back), and the attenuation of the rod, its
    // base and the wall both ways where the materials have a figure.
    std::optional<double> BoundaryLossDb, AttenuationLossDb, RoundTripLossDb;
    bool RodAttenuationKnown = false, PipeAttenuationKnown = false;

    // The beam, millimetres and degrees.
    std::optional<double> WavelengthRod, WavelengthPipe;
    std::optional<double> NearFieldLength;  // of the piezo element in the rod
    std::optional<double> BeamHalfAngleRod, BeamHalfAnglePipe;
    std::optional<double> BeamWidthAtReflector;  // −6 dB, across the ray at the reflector
    std::optional<double> PathInRodWavelengths;  // L + R·c_p/c_w, against NearFieldLength
    bool ReflectorInNearField = false;
    // The nominal ray passes through the focus, the hole's centre: the hole is in the beam
    // unless the beam has no width. How far the pipe speed may move (percent, the rod's
    // nominal) before the drifted ray takes the beam off the hole; a missing end is unbounded.
    bool HoleInBeam = false;
    std::optional<double> HoleInBeamPipeLowPercent, HoleInBeamPipeHighPercent;

    bool operator==(const DesignAcoustics&) const = default;
};

// The acoustics of the last sounding path calculation on `store`.
DesignAcoustics MakeDesignAcoustics(const Parameters& store);

// The rod and the pipe as the boundary sees them.
ElasticSolid RodSolid(const Parameters& store);
ElasticSolid PipeSolid(const Parameters& store);

// Whether a hole of `holeRadius` whose centre lies `miss` from the ray is reached by the −6 dB
// beam of `width` (millimetres).
bool HoleReached(double width, double miss, double holeRadius);

// The wanted pipe wave's share of the rod's longitudinal energy against the angle in the rod,
// from 0 to 90 degrees in `count` points, for the window's plot.
struct TransmissionPoint {
    double RodAngle = 0;  // degrees
    double Transmitted = 0;  // 0..1
};
std::vector<TransmissionPoint> TransmissionCurve(const ElasticSolid& rod, const ElasticSolid& pipe, WaveMode wanted,
                                                 int count);
