#include "DimensionLayout.h"

#include "SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far the baseline of a value stands above its dimension line: its box (which reaches
// 0.3 of the lettering below the baseline) keeps half a millimetre off the line.
double BaselineLift(const DimensionStyle& style) { return 0.3 * style.textHeight + 0.8; }

// Between the extension lines in the middle, or towards either end; past either end.
enum class TextPlace { Between, BetweenLow, BetweenHigh, After, Before };

bool IsBetween(TextPlace place)
{
    return place == TextPlace::Between || place == TextPlace::BetweenLow || place == TextPlace::BetweenHigh;
}

SheetDimension BuildLength(const LengthRequest& r, double offset, TextPlace place, const DimensionStyle& style)
{
    SheetDimension d;
    d.name = r.name;
    d.kind = r.kind;
    d.value = r.value;
    d.decimals = r.decimals;
    d.text.text = r.text;

    const Point2 n = Unit(r.side);
    Point2 u = Perpendicular(n);
    if (Dot(r.p2 - r.p1, u) < 0) u = -1 * u;
    const double s1 = Dot(r.p1, n), s2 = Dot(r.p2, n);
    const double level = std::max(s1, s2) + offset;
    const Point2 q1 = r.p1 + (level - s1) * n, q2 = r.p2 + (level - s2) * n;
    const auto extension = [&](Point2 p, Point2 q, double s) {
        if (level - s > style.extensionGap)
            d.lines.push_back({p + style.extensionGap * n, q + style.overshoot * n, Stroke::Thin});
    };
    extension(r.p1, q1, s1);
    extension(r.p2, q2, s2);

    d.first = r.p1;
    d.second = r.p2;
    d.along = u;
    const double distance = Dot(q2 - q1, u);
    const double textLength = TextLength(r.text, style.textHeight);
    const bool arrowsInside = distance >= 2 * style.arrowLength + 2;
    if (IsBetween(place) && (!arrowsInside || distance < textLength + 2)) place = TextPlace::After;

    const Point2 t = ReadingDirection(u);
    const Point2 up = Perpendicular(t);
    const double lift = BaselineLift(style);
    // The text's span along u, from `from` for textLength.
    auto textAt = [&](Point2 from, Point2 along) {
        const Point2 to = from + textLength * along;
        const Point2 start = Dot(to - from, t) >= 0 ? from : to;
        return TextBox{start + lift * up, t, style.textHeight, textLength};
    };

    const double outer = style.arrowLength + 2;  // the dimension line past an arrow outside
    Point2 lineStart = q1, lineEnd = q2;
    if (!arrowsInside) {
        lineStart = q1 - outer * u;
        lineEnd = q2 + outer * u;
    }
    switch (place) {
    case TextPlace::Between:
    case TextPlace::BetweenLow:
    case TextPlace::BetweenHigh: {
        // The free length either side of the text, and where along it the text starts.
        const double slack = distance - textLength;
        const double share = place == TextPlace::Between ? 0.5 : place == TextPlace::BetweenLow ? 0.15 : 0.85;
        d.text.box = textAt(q1 + (share * slack) * u, u);
        break;
    }
    case TextPlace::After:
        d.text.box = textAt(q2 + outer * u, u);
        lineEnd = q2 + (outer + textLength + 1) * u;
        break;
    case TextPlace::Before:
        d.text.box = textAt(q1 - outer * u, -1 * u);
        lineStart = q1 - (outer + textLength + 1) * u;
        break;
    }
    d.lines.push_back({lineStart, lineEnd, Stroke::Thin});
    const Point2 in = arrowsInside ? -1 * u : u;
    d.arrows.push_back({q1, in, style.arrowLength, style.arrowWidth});
    d.arrows.push_back({q2, -1 * in, style.arrowLength, style.arrowWidth});
    return d;
}

double Normalized(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360 : a;
}

SheetDimension BuildAngle(const AngleRequest& r, double radius, TextPlace place, const DimensionStyle& style)
{
    SheetDimension d;
    d.name = r.name;
    d.kind = DimensionKind::Angle;
    d.value = r.value;
    d.decimals = r.decimals;
    d.text.text = r.text;

    const double sweep = Normalized(r.toDegrees - r.fromDegrees);
    d.vertex = r.vertex;
    d.first = r.vertex + radius * Direction(r.fromDegrees);
    d.second = r.vertex + radius * Direction(r.toDegrees);
    for (const double a : {r.fromDegrees, r.toDegrees}) {
        const Point2 e = Direction(a);
        if (radius + style.overshoot > r.legLength + style.extensionGap)
            d.lines.push_back({r.vertex + (r.legLength + style.extensionGap) * e,
                               r.vertex + (radius + style.overshoot) * e, Stroke::Thin});
    }
    const double arcLength = sweep * std::numbers::pi / 180 * radius;
    const double textLength = TextLength(r.text, style.textHeight);
    const auto degrees = [&](double length) { return length / radius * 180 / std::numbers::pi; };
    const bool arrowsInside = arcLength >= 2 * style.arrowLength + 1;
    if (IsBetween(place) && arcLength < textLength + 2 * style.arrowLength + 2) place = TextPlace::After;
    const double extra = arrowsInside ? 0 : degrees(style.arrowLength + 2);
    // Past an end the arc runs on under the value, which stands beyond the arrow.
    const double textSweep = degrees(style.arrowLength + 2 + textLength + 1);
    const double before = place == TextPlace::Before ? textSweep : extra;
    const double after = place == TextPlace::After ? textSweep : extra;
    d.arcs.push_back({r.vertex, radius, r.fromDegrees - before, sweep + before + after, Stroke::Thin});
    const Point2 startTip = r.vertex + radius * Direction(r.fromDegrees);
    const Point2 endTip = r.vertex + radius * Direction(r.toDegrees);
    const Point2 clockwise = Rotated(Direction(r.fromDegrees), -90), counter = Rotated(Direction(r.toDegrees), 90);
    d.arrows.push_back({startTip, arrowsInside ? clockwise : -1 * clockwise, style.arrowLength, style.arrowWidth});
    d.arrows.push_back({endTip, arrowsInside ? counter : -1 * counter, style.arrowLength, style.arrowWidth});

    const double share = place == TextPlace::BetweenLow ? 0.3 : place == TextPlace::BetweenHigh ? 0.7 : 0.5;
    const double middle = IsBetween(place) ? r.fromDegrees + share * sweep
        : place == TextPlace::After        ? r.toDegrees + degrees(style.arrowLength + 2 + textLength / 2)
                                           : r.fromDegrees - degrees(style.arrowLength + 2 + textLength / 2);
    const Point2 e = Direction(middle);
    const Point2 t = ReadingDirection(Rotated(e, 90));
    const double h = style.textHeight;
    d.text.box = CentredTextBox(r.vertex + (radius + 0.7 + 0.8 * h) * e, t, h, r.text);
    return d;
}

}  // namespace

Point2 ReadingDirection(Point2 along)
{
    const Point2 u = Unit(along);
    // Read from below, or from the right for a line within a hair of upright.
    if (u.x < -1e-9 || (std::fabs(u.x) <= 1e-9 && u.y < 0)) return -1 * u;
    return u;
}

void SheetObstacles::AddLines(const std::vector<SheetLine>& lines)
{
    for (const SheetLine& line : lines) AddLine(line.a, line.b);
}

void SheetObstacles::AddDimension(const SheetDimension& dimension)
{
    AddLines(dimension.lines);
    for (const SheetArc& arc : dimension.arcs) AddArc(arc);
    for (const SheetArrow& arrow : dimension.arrows) {
        const auto c = arrow.Corners();
        for (int i = 0; i < 3; ++i) AddLine(c[i], c[(i + 1) % 3]);
    }
    AddText(dimension.text.box);
}

namespace {

int TextConflicts(const TextBox& box, const std::vector<SheetLine>& lines, const std::vector<SheetArc>& arcs,
                  const std::vector<SheetArrow>& arrows)
{
    int n = 0;
    for (const SheetLine& line : lines) n += SegmentMeetsBox(line.a, line.b, box);
    for (const SheetArc& arc : arcs) n += ArcMeetsBox(arc, box);
    for (const SheetArrow& arrow : arrows) {
        const auto c = arrow.Corners();
        for (int i = 0; i < 3; ++i) n += SegmentMeetsBox(c[i], c[(i + 1) % 3], box);
    }
    return n;
}

}  // namespace

bool SheetObstacles::TextIsFree(const TextBox& box) const
{
    const TextBox spaced = Grown(box, TextGap);
    for (const Point2 c : box.Corners())
        if (c.x < areaLow_.x || c.y < areaLow_.y || c.x > areaHigh_.x || c.y > areaHigh_.y) return false;
    for (const Segment& s : lines_)
        if (SegmentMeetsBox(s.a, s.b, box)) return false;
    for (const SheetArc& arc : arcs_)
        if (ArcMeetsBox(arc, box)) return false;
    for (const TextBox& other : texts_)
        if (BoxesOverlap(spaced, other)) return false;
    return true;
}

bool SheetObstacles::LineIsFree(Point2 a, Point2 b) const
{
    for (const TextBox& box : texts_)
        if (SegmentMeetsBox(a, b, box)) return false;
    return true;
}

bool SheetObstacles::ArcIsFree(const SheetArc& arc) const
{
    for (const TextBox& box : texts_)
        if (ArcMeetsBox(arc, box)) return false;
    return true;
}

int SheetObstacles::Conflicts(const SheetDimension& d) const
{
    int n = 0;
    const TextBox& box = d.text.box;
    for (const Point2 c : box.Corners())
        if (c.x < areaLow_.x || c.y < areaLow_.y || c.x > areaHigh_.x || c.y > areaHigh_.y) ++n;
    for (const Segment& s : lines_) n += SegmentMeetsBox(s.a, s.b, box);
    for (const SheetArc& arc : arcs_) n += ArcMeetsBox(arc, box);
    // Two values keep a letter's gap apart, so that "0,4" beside "4" does not read "0,44".
    const TextBox spaced = Grown(box, TextGap);
    for (const TextBox& other : texts_) {
        n += BoxesOverlap(spaced, other);
        n += TextConflicts(other, d.lines, d.arcs, d.arrows);
    }
    // Its own lines and arrows stay off its value (an extension line beside a value outside).
    return n + TextConflicts(box, d.lines, d.arcs, d.arrows);
}

namespace {

// The first clear place of those `build` makes, try by try; else the one meeting least.
template <class Build>
SheetDimension Best(Build build, const SheetObstacles& obstacles, const DimensionStyle& style, int& fewest)
{
    SheetDimension best;
    fewest = -1;
    for (int k = 0; k < style.tries; ++k) {
        for (const TextPlace place :
             {TextPlace::Between, TextPlace::After, TextPlace::Before, TextPlace::BetweenLow, TextPlace::BetweenHigh}) {
            SheetDimension d = build(k, place);
            const int conflicts = obstacles.Conflicts(d);
            if (fewest < 0 || conflicts < fewest) {
                fewest = conflicts;
                best = std::move(d);
            }
            if (fewest == 0) break;
        }
        if (fewest == 0) break;
    }
    return best;
}

template <class Build>
SheetDimension Place(Build build, SheetObstacles& obstacles, const DimensionStyle& style)
{
    int conflicts = 0;
    SheetDimension best = Best(build, obstacles, style, conflicts);
    obstacles.AddDimension(best);
    return best;
}

}  // namespace

SheetDimension PlaceLength(const std::vector<LengthRequest>& choices, SheetObstacles& obstacles,
                           const DimensionStyle& style)
{
    SheetDimension best;
    int fewest = -1;
    for (const LengthRequest& request : choices) {
        int conflicts = 0;
        SheetDimension d = Best(
            [&](int k, TextPlace place) { return BuildLength(request, request.offset + k * style.step, place, style); },
            obstacles, style, conflicts);
        if (fewest < 0 || conflicts < fewest) {
            fewest = conflicts;
            best = std::move(d);
        }
        if (fewest == 0) break;
    }
    obstacles.AddDimension(best);
    return best;
}

SheetDimension PlaceLength(const LengthRequest& request, SheetObstacles& obstacles, const DimensionStyle& style)
{
    return Place(
        [&](int k, TextPlace place) { return BuildLength(request, request.offset + k * style.step, place, style); },
        obstacles, style);
}

SheetDimension PlaceAngle(const AngleRequest& request, SheetObstacles& obstacles, const DimensionStyle& style)
{
    return Place(
        [&](int k, TextPlace place) {
            // Outward from the first radius, then, past half the tries, inward from it.
            const int half = style.tries / 2;
            const double radius = k < half ? request.radius + k * style.step / 2
                                           : std::max(request.radius - (k - half + 1) * style.step / 2, 4.0);
            return BuildAngle(request, radius, place, style);
        },
        obstacles, style);
}
