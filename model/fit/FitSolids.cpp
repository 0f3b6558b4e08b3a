#include "FitSolids.h"

#include <algorithm>

namespace fit {

namespace {

constexpr double Pi = 3.141592653589793;

// How far a disc of `radius` across the unit `dir` reaches along u beyond its centre.
double DiscReach(Vec u, Vec dir, double radius)
{
    const double along = Dot(u, dir);
    return radius * std::sqrt(std::max(0.0, Dot(u, u) - along * along));
}

Vec Unit(Vec v)
{
    const double length = std::sqrt(Dot(v, v));
    return length > 0 ? (1 / length) * v : v;
}

Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Two unit vectors across the unit `dir`.
void AcrossFrame(Vec dir, Vec& e1, Vec& e2)
{
    const Vec seed = std::fabs(dir.z) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
    e1 = Unit(Cross(dir, seed));
    e2 = Cross(dir, e1);
}

// Where the line from `point` along the unit `dir` last crosses the cylinder of `radius` about
// Z, as a distance along it; the nearest approach to the axis when it misses or runs along
// it; kept within `reach` (the drawing's WaveguideWallPoint).
double LastCrossing(Vec point, Vec dir, double radius, double reach)
{
    const double across = dir.x * dir.x + dir.y * dir.y;
    if (!(across > 1e-10)) return 0;
    const double t0 = -(point.x * dir.x + point.y * dir.y) / across;
    const double qx = point.x + t0 * dir.x, qy = point.y + t0 * dir.y;
    const double delta2 = qx * qx + qy * qy;
    double t = t0;
    if (delta2 <= radius * radius) t = t0 + std::sqrt((radius * radius - delta2) / across);
    return std::clamp(t, -reach, reach);
}

// The distances along the line from `from` along unit `dir` where it is within `radius` of the
// axis through `start` along unit `axis`; none if never.
std::optional<std::array<double, 2>> InsideInfiniteCylinder(Vec start, Vec axis, double radius, Vec from, Vec dir)
{
    const Vec w = from - start;
    const Vec dPerp = dir - Dot(dir, axis) * axis;
    const Vec wPerp = w - Dot(w, axis) * axis;
    const double a = Dot(dPerp, dPerp), b = 2 * Dot(dPerp, wPerp), c = Dot(wPerp, wPerp) - radius * radius;
    if (a < 1e-14) {  // along the axis: inside everywhere or nowhere
        if (c > 0) return std::nullopt;
        return std::array<double, 2>{-1e300, 1e300};
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    const double root = std::sqrt(disc);
    return std::array<double, 2>{(-b - root) / (2 * a), (-b + root) / (2 * a)};
}

// The interval [lo, hi] cut by the slab where the axial position along `axis` from `start` lies
// within [from, to].
bool CutBySlab(std::array<double, 2>& range, Vec start, Vec axis, double from, double to, Vec lineFrom, Vec dir)
{
    const double s0 = Dot(lineFrom - start, axis), ds = Dot(dir, axis);
    if (std::fabs(ds) < 1e-14) return s0 >= from && s0 <= to;
    double t1 = (from - s0) / ds, t2 = (to - s0) / ds;
    if (t1 > t2) std::swap(t1, t2);
    range[0] = std::max(range[0], t1);
    range[1] = std::min(range[1], t2);
    return range[0] <= range[1];
}

}  // namespace

double Support(const CylinderSolid& s, Vec u)
{
    const Vec end = s.start + s.length * s.dir;
    return std::max(Dot(u, s.start), Dot(u, end)) + DiscReach(u, s.dir, s.radius);
}

double Support(const RodSolid& s, Vec u)
{
    double best = Dot(u, s.chord + s.length * s.dir) + DiscReach(u, s.dir, s.radius);
    for (const Vec& p : s.footprint) best = std::max(best, Dot(u, p));
    return best;
}

double Support(const LugSolid& s, Vec u)
{
    const double alongUp = Dot(u, s.up), across = std::fabs(Dot(u, s.side));
    // The rectangle's corners, and the half disc's rim where u points below the origin.
    double plate = std::max(0.0, s.length * alongUp) + s.halfWidth * across;
    if (alongUp < 0) plate = std::max(plate, s.halfWidth * std::hypot(alongUp, across));
    return Dot(u, s.origin) + plate + std::max(0.0, s.thickness * Dot(u, s.axis));
}

TransducerSolids PlaceTransducer(const Parameters& p)
{
    TransducerSolids parts;
    const Vec dir = ToVec(p.WaveguideDir);
    if (p.WDiameter > 0 && p.WLength > 0) {
        RodSolid rod;
        rod.chord = ToVec(p.ChordPoint);
        rod.dir = dir;
        rod.length = p.WLength;
        rod.radius = p.WDiameter / 2.0;
        Vec e1, e2;
        AcrossFrame(dir, e1, e2);
        const double reach = 4.0 * p.RPipe + 2.0 * p.WDiameter;
        rod.nearestAlong = rod.length;
        // The generators' angles by turning one step at a time: no sine per sample.
        const double stepCos = std::cos(2 * Pi / FootprintSamples), stepSin = std::sin(2 * Pi / FootprintSamples);
        double c = 1, s = 0;
        for (int i = 0; i < FootprintSamples; ++i) {
            const Vec offset = rod.radius * c * e1 + rod.radius * s * e2;
            const double turnedC = c * stepCos - s * stepSin;
            s = s * stepCos + c * stepSin;
            c = turnedC;
            const Vec start = rod.chord + offset;
            const double along = p.RPipe > 0 ? LastCrossing(start, dir, p.RPipe, reach) : 0.0;
            rod.footprint[i] = start + along * dir;
            rod.nearestAlong = std::min(rod.nearestAlong, along);
        }
        parts.rod = rod;
    }
    if (p.WDDiameter > 0 && p.WDLength > 0)
        parts.base = CylinderSolid{ToVec(p.WaveguideEnd), dir, p.WDLength, p.WDDiameter / 2.0};
    if (p.PEPDiameter > 0 && p.PEPLength > 0)
        parts.piezo = CylinderSolid{ToVec(p.WaveguideBaseEnd), dir, p.PEPLength, p.PEPDiameter / 2.0};
    if (p.ScobaKind == 0 && p.ScWidth > 0 && p.ScLength > 0 && p.WDLength > 0)
        parts.lug = LugSolid{ToVec(p.BracketOrigin),
                             ToVec(p.BracketAxis),
                             ToVec(p.BracketUp),
                             ToVec(p.BracketSide),
                             p.ScLength,
                             p.ScWidth / 2.0,
                             p.WDLength};
    return parts;
}

std::optional<std::array<double, 2>> LineInside(const CylinderSolid& s, Vec from, Vec dir)
{
    std::optional<std::array<double, 2>> range = InsideInfiniteCylinder(s.start, s.dir, s.radius, from, dir);
    if (!range || !CutBySlab(*range, s.start, s.dir, 0, s.length, from, dir)) return std::nullopt;
    return range;
}

std::optional<std::array<double, 2>> LineInside(const RodSolid& s, Vec from, Vec dir, double pipeRadius)
{
    std::optional<std::array<double, 2>> range = InsideInfiniteCylinder(s.chord, s.dir, s.radius, from, dir);
    if (!range || !CutBySlab(*range, s.chord, s.dir, s.nearestAlong, s.length, from, dir)) return std::nullopt;
    // Outside the pipe: beyond the line's last crossing of the outer surface, or everywhere
    // when it never meets it.
    const double across = dir.x * dir.x + dir.y * dir.y;
    if (across > 1e-14) {
        const double b = 2 * (from.x * dir.x + from.y * dir.y);
        const double c = from.x * from.x + from.y * from.y - pipeRadius * pipeRadius;
        const double disc = b * b - 4 * across * c;
        if (disc > 0) {
            const double enter = (-b - std::sqrt(disc)) / (2 * across), leave = (-b + std::sqrt(disc)) / (2 * across);
            // The part of the range inside the pipe is not rod; of what is left keep the piece
            // after the crossing, where the rod stands on the surface.
            if ((*range)[1] <= leave && (*range)[0] >= enter) return std::nullopt;
            if ((*range)[0] < leave && (*range)[1] > leave) (*range)[0] = leave;
        }
    } else if (from.x * from.x + from.y * from.y < pipeRadius * pipeRadius) {
        return std::nullopt;
    }
    return range;
}

}  // namespace fit
