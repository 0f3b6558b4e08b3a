#pragma once
// Plane waves at a welded boundary between two isotropic elastic solids: a longitudinal (L) or
// shear (T, polarised in the plane of incidence) wave arrives from one solid, and the boundary
// sends back a reflected L and T wave and passes on a transmitted L and T wave. Displacement and
// the normal and shear stress are continuous across the boundary, four equations for the four
// amplitudes (J. L. Rose, "Ultrasonic Waves in Solid Media", 1999, ch. 5, the welded solid–solid
// interface; J. D. Achenbach, "Wave Propagation in Elastic Solids", 1973, sec. 5.5). The energy
// coefficients are the normal energy fluxes of the outgoing waves over the incident one; a wave
// past its critical angle is evanescent along the normal and carries none.
#include <optional>

struct ElasticSolid {
    double Longitudinal = 0;  // m/s
    double Shear = 0;  // m/s
    double Density = 0;  // kg/m³

    bool operator==(const ElasticSolid&) const = default;
};

enum class WaveMode { Longitudinal, Shear };

// Shares of the incident energy flux through the boundary; they add up to 1.
struct EnergySplit {
    double ReflectedL = 0, ReflectedT = 0, TransmittedL = 0, TransmittedT = 0;

    double Sum() const { return ReflectedL + ReflectedT + TransmittedL + TransmittedT; }
    double Transmitted(WaveMode mode) const { return mode == WaveMode::Longitudinal ? TransmittedL : TransmittedT; }
    bool operator==(const EnergySplit&) const = default;
};

// The split for a wave of `mode` arriving in `from` at `incidenceDegrees` from the normal
// (0..90). Nothing for a solid with a speed or density that is not positive, a shear speed not
// below the longitudinal one, or an angle outside 0..90.
std::optional<EnergySplit> BoundaryEnergy(const ElasticSolid& from, const ElasticSolid& to, WaveMode mode,
                                          double incidenceDegrees);

// The angle from the normal at which a wave of speed `toSpeed` leaves when one of speed
// `fromSpeed` arrives at `incidenceDegrees` (Snell's law); nothing past the critical angle.
std::optional<double> SnellAngle(double fromSpeed, double toSpeed, double incidenceDegrees);
