#pragma once
// The parts of the +X transducer as the solids they are (namespace fit), in double precision, placed from the
// points the sounding path computed, as the drawing and the STEP export place them: the rod, a
// cylinder from where its lines meet the pipe's outer surface to its far end; the base and the
// piezo element, cylinders; the bracket's lug, a flat plate (round at the waveguide end) as
// thick as the base. The second transducer is their mirror image in x = 0.
//
// Each solid answers with its support function, the largest u·p over its points p, from which
// the checks take every extreme they need: along a direction exactly, across a turn of
// directions by a search (MaxOverAngle).
#include "model/Params.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace fit {

struct Vec {
    double x = 0, y = 0, z = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator*(double k, Vec v) { return {k * v.x, k * v.y, k * v.z}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec ToVec(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vec MirroredVec(Vec v) { return {-v.x, v.y, v.z}; }

// A solid cylinder: its axis from `start` along the unit `dir` for `length`, `radius` about it.
struct CylinderSolid {
    Vec start, dir;
    double length = 0, radius = 0;
};

// Samples of the rod's footprint, the curve where its surface meets the pipe's outer surface.
// Between two samples the curve strays from their chord by at most radius·(1 − cos(π/N))
// stretched by the rod's slant, about 3·10⁻⁴ mm for an 8 mm rod at 60° to the surface.
constexpr int FootprintSamples = 256;

// The rod: each of its lines runs from the pipe's outer surface (the last crossing, or the
// nearest approach when it misses, kept within 4 pipe radii and 2 rod diameters as the drawing
// keeps it) to the far end's disc at `chord` + `length`·`dir`.
struct RodSolid {
    Vec chord, dir;
    double length = 0, radius = 0;
    std::array<Vec, FootprintSamples> footprint{};
    double nearestAlong = 0;  // the least axial position of the footprint, from `chord`
};

// The bracket's lug: the plate spans `length` along `up` and `halfWidth` either side along
// `side` from `origin`, with a half disc of radius `halfWidth` below `origin`, and is swept
// `thickness` along `axis`.
struct LugSolid {
    Vec origin, axis, up, side;
    double length = 0, halfWidth = 0, thickness = 0;
};

double Support(const CylinderSolid& solid, Vec u);
// Of the rod's convex hull: its far disc and the footprint's samples.
double Support(const RodSolid& solid, Vec u);
double Support(const LugSolid& solid, Vec u);

// The +X transducer's parts; a part of no size is absent.
struct TransducerSolids {
    std::optional<RodSolid> rod;
    std::optional<CylinderSolid> base, piezo;
    std::optional<LugSolid> lug;  // only the bracket behind the waveguides has one
};
TransducerSolids PlaceTransducer(const Parameters& store);

// Where the line from `from` along the unit `dir` runs inside the solid: the distances along it
// where it enters and leaves, none if it misses. For the rod, its lines are taken from
// `nearestAlong` on and the points inside the pipe's outer surface (radius `pipeRadius`) left
// out: exact but near a rod that grazes the surface, where the footprint is not flat.
std::optional<std::array<double, 2>> LineInside(const CylinderSolid& solid, Vec from, Vec dir);
std::optional<std::array<double, 2>> LineInside(const RodSolid& solid, Vec from, Vec dir, double pipeRadius);

// The largest value of `f` over angles in [from, to]: 36 samples a turn, then a golden-section
// search between the best sample's neighbours, to 10⁻⁷ rad. Exact for the functions here (a
// support along a turning direction), which have one peak per neighbourhood of samples.
template <class F>
double MaxOverAngle(F f, double from, double to)
{
    const int samples = std::max(8, static_cast<int>(std::ceil((to - from) / (2 * 3.141592653589793) * 36)));
    const double step = (to - from) / samples;
    int best = 0;
    double bestValue = f(from);
    for (int i = 1; i <= samples; ++i) {
        const double value = f(from + i * step);
        if (value > bestValue) bestValue = value, best = i;
    }
    constexpr double Golden = 0.6180339887498949;
    double a = std::max(from, from + (best - 1) * step), b = std::min(to, from + (best + 1) * step);
    double c = b - Golden * (b - a), d = a + Golden * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > 1e-7) {
        if (fc > fd) {
            b = d, d = c, fd = fc;
            c = b - Golden * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + Golden * (b - a), fd = f(d);
        }
    }
    return std::max({bestValue, fc, fd});
}

// The least value of a convex `f` over [0, 1], by golden-section search to 10⁻⁹.
template <class F>
double MinOverUnitInterval(F f)
{
    constexpr double Golden = 0.6180339887498949;
    double a = 0, b = 1;
    double c = b - Golden * (b - a), d = a + Golden * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > 1e-9) {
        if (fc < fd) {
            b = d, d = c, fd = fc;
            c = b - Golden * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + Golden * (b - a), fd = f(d);
        }
    }
    return std::min({f(0.0), f(1.0), fc, fd});
}

}  // namespace fit
