#include "DrawingViews.h"

#include "SheetGeometry.h"

#include "model/PathReport.h"
#include "model/Translate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr const char* Diameter = "\u00D8";  // Ø
constexpr const char* Degree = "\u00B0";

double Degrees(double radians) { return radians * 180 / Pi; }

class Builder {
public:
    Builder(ViewPlan& plan, double scale) : plan_(plan), scale_(scale) {}

    // Sheet millimetres as the view's.
    double Sheet(double millimetres) const { return millimetres / scale_; }

    void Line(Point2 a, Point2 b, Stroke stroke = Stroke::Outline)
    {
        if (a == b) return;
        plan_.lines.push_back({a, b, stroke});
        Extend(a);
        Extend(b);
    }
    void Polyline(const std::vector<Point2>& points, Stroke stroke = Stroke::Outline, bool closed = false)
    {
        for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], stroke);
        if (closed && points.size() > 2) Line(points.back(), points.front(), stroke);
    }
    void Circle(Point2 centre, double radius, Stroke stroke = Stroke::Outline)
    {
        if (!(radius > 0)) return;
        plan_.arcs.push_back({centre, radius, 0, 360, stroke});
        Extend(centre - Point2{radius, radius});
        Extend(centre + Point2{radius, radius});
    }
    // A point marked with a small cross, 3 sheet millimetres across.
    void Cross(Point2 at)
    {
        const double k = Sheet(1.5);
        Line(at - Point2{k, 0}, at + Point2{k, 0}, Stroke::Thin);
        Line(at - Point2{0, k}, at + Point2{0, k}, Stroke::Thin);
    }
    // A centre line through a and b that stands 3 sheet millimetres past both.
    void Axis(Point2 a, Point2 b)
    {
        const Point2 u = Unit(b - a);
        Line(a - Sheet(3) * u, b + Sheet(3) * u, Stroke::Centre);
    }
    // A rectangle along `axis` from `start` for `length`, `width` across.
    void Bar(Point2 start, Point2 axis, double length, double width, Stroke stroke = Stroke::Outline)
    {
        if (!(length > 0) || !(width > 0)) return;
        const Point2 u = Unit(axis), s = (width / 2) * Perpendicular(u);
        Polyline({start - s, start + length * u - s, start + length * u + s, start + s}, stroke, true);
    }

    void Length(std::string name, DimensionKind kind, double value, int maxDecimals, Point2 p1, Point2 p2, Point2 side,
                double offset, const NumberWriter& number)
    {
        const ValueText v = number(value, maxDecimals);
        plan_.lengths.push_back(
            {{std::move(name), kind, value, v.decimals,
              kind == DimensionKind::Diameter ? std::string(Diameter) + v.text : v.text, p1, p2, side, offset}});
    }
    // The last length may also be measured between these points.
    void Or(Point2 p1, Point2 p2, Point2 side, double offset)
    {
        LengthRequest other = plan_.lengths.back().front();
        other.p1 = p1;
        other.p2 = p2;
        other.side = side;
        other.offset = offset;
        plan_.lengths.back().push_back(other);
    }
    void Angle(std::string name, double value, Point2 vertex, double from, double to, double radius, double leg,
               const NumberWriter& number)
    {
        const ValueText v = number(value, 1);
        plan_.angles.push_back({std::move(name), value, v.decimals, v.text + Degree, vertex, from, to, radius, leg});
    }

private:
    void Extend(Point2 p)
    {
        plan_.low = {std::min(plan_.low.x, p.x), std::min(plan_.low.y, p.y)};
        plan_.high = {std::max(plan_.high.x, p.x), std::max(plan_.high.y, p.y)};
    }

    ViewPlan& plan_;
    double scale_;
};

// The root of |p + λ·d|² = r² nearest λ = 0, in the pipe's cross-section.
std::optional<double> CircleCrossing(Point2 p, Point2 d, double r)
{
    const double a = Dot(d, d), b = 2 * Dot(p, d), c = Dot(p, p) - r * r;
    const double disc = b * b - 4 * a * c;
    if (!(a > 0) || disc < 0) return std::nullopt;
    const double root = std::sqrt(disc);
    const double l1 = (-b + root) / (2 * a), l2 = (-b - root) / (2 * a);
    return std::fabs(l1) < std::fabs(l2) ? l1 : l2;
}

Point2 XY(const Vector3& v) { return {v.x, v.y}; }
double DotV(const Vector3& a, const Vector3& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }
Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The hole's axis (unit, along which it runs to the focus) and where it starts, in the scene's
// frame; nothing for a design without a hole.
struct Hole {
    Vector3 axis, start;
    double length = 0, radius = 0;
};
std::optional<Hole> ReflectorHole(const Parameters& p)
{
    Hole h;
    h.length = p.ReflLength;
    h.radius = p.ReflDiameter / 2;
    switch (p.ReflectorKind) {
    case 1:
        h.axis = {0, 0, 1};
        break;
    case 2:
        h.axis = p.ReflectorDir;
        break;
    case 3:
        h.axis = {0, 1, 0};
        break;
    default:
        return std::nullopt;
    }
    if (!(h.length > 0) || !(h.radius > 0)) return std::nullopt;
    const double back = p.ReflectorKind == 3 ? h.length / 2 : h.length;
    const Vector3 f = p.ReflectorPoint;
    h.start = {static_cast<float>(f.x - back * h.axis.x), static_cast<float>(f.y - back * h.axis.y),
               static_cast<float>(f.z - back * h.axis.z)};
    return h;
}

}  // namespace

ViewPlan SectionView(const Parameters& p, double scale, const NumberWriter& number)
{
    ViewPlan plan;
    plan.key = "section";
    plan.title = translate("Drawing", "Сечение трубы в плоскости хорды");
    Builder b(plan, scale);
    const double R = p.RPipe, r = p.RPipeIn;
    const PathReport report = MakePathReport(p);
    const double h = report.ChordLength / 2 <= R ? p.PathScalars.HalfChord : R;
    const double yc = p.PathScalars.ChordHeight, F = p.ShiftFocus;

    b.Circle({0, 0}, R);
    b.Circle({0, 0}, r);
    // The wall is cut: the ring between the circles.
    ViewPlan::Cut wall;
    for (const double radius : {R, r}) {
        if (!(radius > 0)) continue;
        std::vector<Point2> circle;
        constexpr int Steps = 180;
        for (int i = 0; i < Steps; ++i) circle.push_back(radius * Direction(360.0 * i / Steps));
        wall.outlines.push_back(circle);
    }
    plan.cuts.push_back(wall);
    b.Axis({-R, 0}, {R, 0});
    b.Axis({0, -R}, {0, R});
    // The chord, the rays from the focus to its ends and the normals there.
    b.Line({-h, yc}, {h, yc}, Stroke::Thin);
    for (const double side : {1.0, -1.0}) {
        const Point2 end{side * h, yc};
        b.Line({0, F}, end, Stroke::Thin);
        const Point2 normal = Unit(end);
        b.Line(end - std::min(R - r, R) * normal, end + b.Sheet(8) * normal, Stroke::Centre);
    }
    b.Cross({0, F});
    // The hole lies at the focus, in front of the chord's plane: drawn hidden.
    if (const auto hole = ReflectorHole(p)) {
        if (p.ReflectorKind == 1) {
            b.Circle({0, F}, hole->radius, Stroke::Hidden);
        } else {
            const Point2 start = XY(hole->start), end = start + hole->length * XY(hole->axis);
            if (Length(end - start) > 1e-6)
                b.Bar(start, end - start, Length(end - start), 2 * hole->radius, Stroke::Hidden);
        }
    }

    b.Length("D", DimensionKind::Diameter, 2 * R, 2, {-R, 0}, {R, 0}, {0, -1}, R * scale + 10, number);
    if (r > 0) {
        // Across the wall along a radius, where its value finds room.
        const double angles[] = {-135, -45, 135, 45, -112, -68, 160, 20};
        for (const double angle : angles) {
            const Point2 e = Direction(angle);
            if (angle == angles[0])
                b.Length("Wall", DimensionKind::Length, R - r, 2, r * e, R * e, Perpendicular(e), 0, number);
            else
                b.Or(r * e, R * e, Perpendicular(e), 0);
        }
    }
    b.Length("ChordLength", DimensionKind::Length, 2 * h, 2, {-h, yc}, {h, yc}, {0, 1}, (R - yc) * scale + 10, number);
    b.Length("ChordHeight", DimensionKind::Length, yc, 2, {0, 0}, {h, yc}, {1, 0}, (R - h) * scale + 10, number);
    b.Length("ShiftFocus", DimensionKind::Length, F, 2, {0, 0}, {0, F}, {-1, 0}, R * scale + 10, number);
    return plan;
}

ViewPlan IncidenceView(const Parameters& p, double scale, const NumberWriter& number)
{
    ViewPlan plan;
    plan.key = "incidence";
    plan.title = translate("Drawing", "Сечение в плоскости падения");
    Builder b(plan, scale);
    const PathReport report = MakePathReport(p);
    const Vector3 c = p.ChordPoint, t = p.PipeTangent, n = p.PipeNormal;
    // The view's x runs along the tangent, its y along the outward normal; the chord point is
    // its origin.
    const auto local = [&](const Vector3& v) {
        const Vector3 d = Minus(v, c);
        return Point2{DotV(d, t), DotV(d, n)};
    };
    const auto sceneXY = [&](Point2 q) { return Point2{c.x + q.x * t.x + q.y * n.x, c.y + q.x * t.y + q.y * n.y}; };
    const Point2 txy = XY(t), nxy = XY(n);
    const double sinW = p.PathScalars.SinRefraction, cosW = p.PathScalars.CosRefraction;
    const Point2 axis{-sinW, cosW};  // the rod's axis, from the chord point outward
    const Point2 across = {cosW, sinW};
    const Point2 focus = local(p.FocusPoint);

    // The wall cut by the plane: for each x, the y where the outer and inner surfaces lie.
    const double rodHalf = std::max({p.WDiameter, p.WDDiameter, p.PEPDiameter}) / 2;
    const double lean = (p.WLength + p.WDLength) * sinW;
    const double xLow = std::min({focus.x, -lean - rodHalf, -rodHalf}) - 3;
    const double xHigh = std::max({focus.x, -lean + rodHalf, rodHalf}) + 3;
    std::vector<Point2> wallOutline, wallInner;
    for (const double radius : {double(p.RPipe), double(p.RPipeIn)}) {
        if (!(radius > 0)) continue;
        std::vector<Point2> curve;
        constexpr int Steps = 80;
        for (int i = 0; i <= Steps; ++i) {
            const double x = xLow + (xHigh - xLow) * i / Steps;
            if (const auto y = CircleCrossing(sceneXY({x, 0}), nxy, radius)) curve.push_back({x, *y});
        }
        b.Polyline(curve, Stroke::Outline);
        (radius == p.RPipe ? wallOutline : wallInner) = curve;
        if (!curve.empty() && radius == p.RPipe) {
            // The wall breaks off at both sides of the view.
            for (const Point2 end : {curve.front(), curve.back()}) {
                const auto inner = CircleCrossing(sceneXY({end.x, 0}), nxy, p.RPipeIn);
                if (inner) b.Line(end, {end.x, *inner}, Stroke::Thin);
            }
        }
    }
    // The wall cut by the plane, where both its surfaces are drawn.
    if (wallOutline.size() > 1 && wallInner.size() > 1) {
        std::vector<Point2> outline = wallOutline;
        outline.insert(outline.end(), wallInner.rbegin(), wallInner.rend());
        plan.cuts.push_back({{outline}, 45});
    }
    // The rod, its generating lines ending on the pipe's surface (the cut at W), the base, the
    // plate and the bracket's lug; the rod and the base are cut along their axis.
    const double rr = p.WDiameter / 2;
    const Point2 baseStart = double(p.WLength) * axis, baseEnd = double(p.WLength + p.WDLength) * axis;
    ViewPlan::Cut waveguide{{}, -45};
    if (rr > 0 && p.WLength > 0) {
        std::vector<Point2> rod;
        for (const double s : {-1.0, 1.0}) {
            const Point2 q0 = s * rr * across;
            const Point2 dxy = axis.x * txy + axis.y * nxy;
            const double l = CircleCrossing(sceneXY(q0), dxy, p.RPipe).value_or(0);
            b.Line(q0 + l * axis, q0 + double(p.WLength) * axis);
            if (s < 0)
                rod = {q0 + l * axis, q0 + double(p.WLength) * axis};
            else
                rod.insert(rod.end(), {q0 + double(p.WLength) * axis, q0 + l * axis});
        }
        waveguide.outlines.push_back(rod);
    }
    if (p.WDLength > 0 && p.WDDiameter > 0) {
        const Point2 s = (p.WDDiameter / 2) * across;
        waveguide.outlines.push_back({baseStart - s, baseEnd - s, baseEnd + s, baseStart + s});
    }
    plan.cuts.push_back(waveguide);
    b.Bar(baseStart, axis, p.WDLength, p.WDDiameter);
    b.Bar(baseEnd, axis, p.PEPLength, p.PEPDiameter);
    if (p.ScobaKind == 0 && p.ScView && p.ScLength > 0 && p.WDLength > 0) {
        const Point2 up = local(Vector3{c.x + p.BracketUp.x, c.y + p.BracketUp.y, c.z + p.BracketUp.z});
        const double w = p.ScWidth / 2;
        b.Polyline({baseStart - w * up, baseStart + double(p.ScLength) * up,
                    baseStart + double(p.ScLength) * up + double(p.WDLength) * axis, baseEnd - w * up},
                   Stroke::Thin, true);
    }
    const double rodEnd = p.WLength + p.WDLength + p.PEPLength;
    b.Axis({0, 0}, rodEnd * axis);
    const double wall = p.RPipe - p.RPipeIn;
    b.Axis({0, -wall}, {0, rodEnd * cosW + 2});
    b.Line(focus, {0, 0}, Stroke::Thin);
    b.Cross(focus);

    // The angles: W between the normal and the rod, I between the normal into the wall and the
    // ray from the focus.
    b.Angle("W", report.RefractionAngle, {0, 0}, 90, 90 + Degrees(std::atan2(sinW, cosW)), rodEnd * scale + 24, rodEnd,
            number);
    const double toFocus = Degrees(std::atan2(focus.y, focus.x));
    const double from = std::min(-90.0, toFocus), to = std::max(-90.0, toFocus);
    b.Angle("I", report.IncidenceAngle, {0, 0}, from, to, 12, 0, number);

    // The lengths along the rod as a chain on its left, the narrow ones first (they have the
    // fewest places); the diameters across it, above the plate.
    const Point2 left = -1 * across;
    const double pe = p.PEPDiameter / 2, wd = p.WDDiameter / 2;
    const double widest = std::max({rr, wd, pe});
    const Point2 top = double(rodEnd) * axis;
    b.Length("WDLength", DimensionKind::Length, p.WDLength, 2, baseStart + wd * left, baseEnd + wd * left, left,
             (widest - wd) * scale + 8, number);
    b.Length("PEPLength", DimensionKind::Length, p.PEPLength, 2, baseEnd + pe * left, top + pe * left, left,
             (widest - pe) * scale + 8, number);
    b.Length("WLength", DimensionKind::Length, p.WLength, 2, rr * left, baseStart + rr * left, left,
             (widest - rr) * scale + 8, number);
    b.Length("WDDiameter", DimensionKind::Diameter, p.WDDiameter, 2, baseEnd - wd * across, baseEnd + wd * across, axis,
             p.PEPLength * scale + 10, number);
    b.Length("PEPDiameter", DimensionKind::Diameter, p.PEPDiameter, 2, top - pe * across, top + pe * across, axis, 17,
             number);
    b.Length("WDiameter", DimensionKind::Diameter, p.WDiameter, 2, 0.5 * baseStart - rr * across,
             0.5 * baseStart + rr * across, axis, 0, number);
    return plan;
}

ViewPlan PlanView(const Parameters& p, double scale, const NumberWriter& number)
{
    ViewPlan plan;
    plan.key = "plan";
    plan.title = translate("Drawing", "Вид сверху: вдоль трубы");
    Builder b(plan, scale);
    // The view's x runs along the pipe (z), its y across it (the scene's x).
    const auto local = [](const Vector3& v) { return Point2{v.z, v.x}; };
    const double R = p.RPipe, r = p.RPipeIn, M = p.MDistance;
    const auto hole = ReflectorHole(p);
    const bool housing = p.UnitKind == 0 && p.UView && p.UWidth > 0 && p.ULength > 0 && R > 0;
    const double span = housing ? p.UWidth / R : 0;
    const double housingHalf = span >= Pi ? R + p.UHeight : (R + p.UHeight) * std::sin(span / 2);
    const Point2 piezo =
        local(Vector3{(p.WaveguideBaseEnd.x + p.PiezoEnd.x) / 2, 0, (p.WaveguideBaseEnd.z + p.PiezoEnd.z) / 2});

    double zLow = std::min({0.0, M, double(piezo.x)}), zHigh = std::max({0.0, M, double(piezo.x)});
    if (hole) {
        zLow = std::min({zLow, double(hole->start.z)});
        zHigh = std::max({zHigh, double(hole->start.z)});
    }
    if (housing) {
        zLow = std::min(zLow, double(p.UZShift - p.ULength));
        zHigh = std::max(zHigh, double(p.UZShift));
    }
    zLow -= std::max(5.0, 0.15 * R);
    zHigh += std::max(5.0, 0.15 * R);
    for (const double s : {-1.0, 1.0}) {
        b.Line({zLow, s * R}, {zHigh, s * R});
        if (r > 0) b.Line({zLow, s * r}, {zHigh, s * r}, Stroke::Hidden);
    }
    b.Line({zLow, -R}, {zLow, R}, Stroke::Thin);
    b.Line({zHigh, -R}, {zHigh, R}, Stroke::Thin);
    b.Axis({zLow, 0}, {zHigh, 0});

    const Point2 focus = local(p.FocusPoint), chord = local(p.ChordPoint);
    b.Cross(focus);
    for (const double s : {1.0, -1.0}) {
        const Point2 end{chord.x, s * chord.y};
        b.Line(focus, end, Stroke::Thin);
        b.Cross(end);
        // Each transducer's rod, base and plate as seen from above.
        const Point2 dir{p.WaveguideDir.z, s * p.WaveguideDir.x};
        const double along = Length(dir);
        if (along > 1e-6) {
            const Point2 u = Unit(dir);
            b.Bar(end, u, p.WLength * along, p.WDiameter);
            b.Bar(end + double(p.WLength) * dir, u, p.WDLength * along, p.WDDiameter);
            b.Bar(end + double(p.WLength + p.WDLength) * dir, u, p.PEPLength * along, p.PEPDiameter);
        }
    }
    if (hole) {
        const Point2 start = local(hole->start), axis = local(hole->axis);
        if (Length(axis) > 1e-6)
            b.Bar(start, axis, hole->length * Length(axis), 2 * hole->radius, Stroke::Hidden);
        else
            b.Circle(focus, hole->radius, Stroke::Hidden);
    }
    if (housing)
        b.Polyline({{p.UZShift - p.ULength, -housingHalf},
                    {p.UZShift, -housingHalf},
                    {p.UZShift, housingHalf},
                    {p.UZShift - p.ULength, housingHalf}},
                   Stroke::Thin, true);

    const double top = std::max(R, housing ? housingHalf : 0.0);
    b.Length("M", DimensionKind::Length, M, 2, focus, chord, {0, 1}, (top - chord.y) * scale + 10, number);
    b.Length("PiezoTwinDistance", DimensionKind::Length, 2 * std::fabs(piezo.y), 2, {piezo.x, -std::fabs(piezo.y)},
             {piezo.x, std::fabs(piezo.y)}, {1, 0}, (zHigh - piezo.x) * scale + 6, number);
    if (housing) {
        b.Length("ULength", DimensionKind::Length, p.ULength, 2, {p.UZShift - p.ULength, -housingHalf},
                 {p.UZShift, -housingHalf}, {0, -1}, (top - housingHalf) * scale + 8, number);
        b.Length("UZShift", DimensionKind::Length, p.UZShift, 2, {0, -R}, {p.UZShift, -housingHalf}, {0, -1},
                 (top - housingHalf) * scale + 16, number);
    }
    return plan;
}

ViewPlan HoleView(const Parameters& p, double scale, const NumberWriter& number)
{
    ViewPlan plan;
    plan.key = "hole";
    plan.title = translate("Drawing", "Отверстие отражателя");
    const auto hole = ReflectorHole(p);
    if (!hole) return plan;
    Builder b(plan, scale);
    // The plane x = 0: the view's x runs along the pipe (z), its y up (the scene's y).
    const auto local = [](const Vector3& v) { return Point2{v.z, v.y}; };
    const Point2 start = local(hole->start), axis = Unit(local(hole->axis)), focus = local(p.ReflectorPoint);
    const Point2 end = start + hole->length * axis;
    const double R = p.RPipe, r = p.RPipeIn;
    const double margin = std::max(3.0, 2 * hole->radius);
    const double zLow = std::min(start.x, end.x) - hole->radius - margin;
    const double zHigh = std::max(start.x, end.x) + hole->radius + margin;
    // The wall from its outer surface (the hole's depth is measured from it) down to the inner
    // one, or, in a wall much thicker than the hole needs, broken off a margin under the hole.
    const double holeLow = std::min(start.y, end.y) - hole->radius - margin;
    const double bottom = std::max({r, 0.0, std::min(holeLow, double(R))});
    b.Line({zLow, R}, {zHigh, R});
    b.Line({zLow, bottom}, {zHigh, bottom}, bottom > r ? Stroke::Thin : Stroke::Outline);
    b.Line({zLow, bottom}, {zLow, R}, Stroke::Thin);
    b.Line({zHigh, bottom}, {zHigh, R}, Stroke::Thin);
    b.Bar(start, axis, hole->length, 2 * hole->radius);
    b.Axis(start, end);
    // The wall cut in the plane x = 0, the hole left open.
    const Point2 side = hole->radius * Perpendicular(axis);
    plan.cuts.push_back({{{{zLow, bottom}, {zHigh, bottom}, {zHigh, R}, {zLow, R}},
                          {start - side, end - side, end + side, start + side}},
                         45});
    b.Cross(focus);

    const Point2 across = Perpendicular(axis);
    const double rh = hole->radius;
    b.Length("ReflDiameter", DimensionKind::Diameter, p.ReflDiameter, 2, start - rh * across, start + rh * across,
             -1 * axis, 6, number);
    b.Length("ReflLength", DimensionKind::Length, p.ReflLength, 2, start + rh * across, end + rh * across, across, 6,
             number);
    b.Or(start - rh * across, end - rh * across, -1 * across, 6);
    b.Length("FocusDepth", DimensionKind::Length, R - focus.y, 2, {focus.x, R}, focus, {1, 0},
             (zHigh - focus.x) * scale + 6, number);
    if (p.ReflectorKind == 2) {
        const double angle = Degrees(std::atan2(std::fabs(axis.y), std::fabs(axis.x)));
        const double back = Degrees(std::atan2(-axis.y, -axis.x));
        b.Angle("HoleAngle", angle, focus, std::min(180.0, back < 0 ? back + 360 : back),
                std::max(180.0, back < 0 ? back + 360 : back), hole->length * scale + 8, 0, number);
    }
    return plan;
}
