#include "WallFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Point2 {
    double x = 0, y = 0;
};
double Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }

// The real roots of a·t² + b·t + c = 0, smaller first; none when a is 0 or there are none.
std::vector<double> Roots(double a, double b, double c)
{
    if (a == 0) return {};
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return {};
    const double root = std::sqrt(disc);
    return {(-b - root) / (2 * a), (-b + root) / (2 * a)};
}

// The hole of a reflector kind, in the cross-section's terms: a disc of radius `radius` about
// the focus, facing along `dir` (no X part), swept against `dir` from `from` to `to`.
struct Hole {
    Point2 dir;  // (y, z) of the axis
    double from = 0, to = 0;
};

std::optional<Hole> HoleOf(const Parameters& p)
{
    switch (p.ReflectorKind) {
    case 1:
        return Hole{{0, 1}, 0, p.ReflLength};
    case 2:
        return Hole{{p.ReflectorDir.y, p.ReflectorDir.z}, 0, p.ReflLength};
    case 3:
        return Hole{{1, 0}, -p.ReflLength / 2.0, p.ReflLength / 2.0};
    default:
        return std::nullopt;
    }
}

}  // namespace

WallFit FitInWall(const Parameters& p)
{
    const double outer = p.RPipe, inner = p.RPipeIn;
    auto below = [&](double r) { return r < inner - WallFitSlack; };
    auto above = [&](double r) { return r > outer + WallFitSlack; };
    WallFit fit;

    const Point2 focus{p.FocusPoint.x, p.FocusPoint.y};
    const Point2 chord{p.ChordPoint.x, p.ChordPoint.y};
    const Point2 span{chord.x - focus.x, chord.y - focus.y};
    const double rayLength = std::hypot(span.x, span.y, double(p.ChordPoint.z) - p.FocusPoint.z);
    fit.FocusRadius = std::hypot(focus.x, focus.y);

    // Closest approach: the foot of the perpendicular from the axis, kept on the segment.
    const double spanSquared = Dot(span, span);
    const double tClosest = spanSquared > 0 ? std::clamp(-Dot(focus, span) / spanSquared, 0.0, 1.0) : 0.0;
    fit.RayClosestRadius = std::hypot(focus.x + tClosest * span.x, focus.y + tClosest * span.y);
    fit.RayClosestAt = tClosest * rayLength;

    // Inside the wall: the pieces of the segment between the crossings of the two circles.
    auto radiusSquaredAt = [&](double t) {
        const Point2 q{focus.x + t * span.x, focus.y + t * span.y};
        return Dot(q, q);
    };
    std::vector<double> cuts = {0.0, 1.0};
    for (double r : {inner, outer})
        for (double t : Roots(spanSquared, 2 * Dot(focus, span), Dot(focus, focus) - r * r))
            if (t > 0 && t < 1) cuts.push_back(t);
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double r2 = radiusSquaredAt((cuts[i] + cuts[i + 1]) / 2);
        if (r2 >= inner * inner && r2 <= outer * outer) fit.RayInWall += (cuts[i + 1] - cuts[i]) * rayLength;
    }

    // Back from the chord point against the ray: the inner surface if the line reaches it,
    // else where it comes out through the outer one again.
    const double chordRadius = std::hypot(chord.x, chord.y);
    if (rayLength > 0 && !below(chordRadius) && !above(chordRadius)) {
        const Point2 back{-span.x / rayLength, -span.y / rayLength};  // per millimetre of the ray
        const double a = Dot(back, back), b = 2 * Dot(chord, back);
        if (a > 1e-12) {
            const std::vector<double> toInner = Roots(a, b, Dot(chord, chord) - inner * inner);
            if (!toInner.empty() && toInner[0] >= 0) {
                fit.WallAlongRay = toInner[0];
            } else {
                const std::vector<double> toOuter = Roots(a, b, Dot(chord, chord) - outer * outer);
                fit.WallAlongRay = toOuter.empty() ? 0.0 : std::max(toOuter[1], 0.0);
            }
        }
    }

    // The hole lies on the Y axis and has no X part in its axis, so it is symmetric about
    // x = 0: its nearest point to the axis lies on that line, and the farthest on the rim of
    // one of its two end discs.
    if (const std::optional<Hole> hole = HoleOf(p)) {
        const double rho = p.ReflDiameter / 2.0, y0 = p.ReflectorPoint.y;
        const double b = hole->dir.x, dz = hole->dir.y;  // the axis's Y and Z parts
        const double sweepHigh = std::max(hole->from * b, hole->to * b);
        const double sweepLow = std::min(hole->from * b, hole->to * b);
        const double yMin = y0 - rho * std::fabs(dz) - sweepHigh;
        const double yMax = y0 + rho * std::fabs(dz) - sweepLow;
        fit.ReflectorInnerRadius = yMin > 0 ? yMin : yMax < 0 ? -yMax : 0.0;

        // A rim point at height v across the disc (along (0, dz, -b)) and ±√(ρ² − v²) along X.
        double farthest = 0;
        for (double s : {hole->from, hole->to}) {
            const double c = y0 - s * b;
            const double crosswise = 1 - dz * dz;
            std::array<double, 3> heights = {-rho, rho, rho};
            if (crosswise > 1e-12) heights[2] = std::clamp(c * dz / crosswise, -rho, rho);
            for (double v : heights) farthest = std::max(farthest, rho * rho - v * v + (c + v * dz) * (c + v * dz));
        }
        fit.ReflectorOuterRadius = std::sqrt(farthest);
    }

    fit.FocusOutsideWall = below(fit.FocusRadius) || above(fit.FocusRadius);
    fit.RayLeavesWall = below(fit.RayClosestRadius);
    fit.ReflectorOutsideWall =
        fit.ReflectorInnerRadius && (below(*fit.ReflectorInnerRadius) || above(*fit.ReflectorOuterRadius));
    return fit;
}
