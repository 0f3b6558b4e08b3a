#include "SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Liberation Sans: its capital letters are 0.716 of the em, so the em of a capital height h is
// h / 0.716; advances below in em.
constexpr double CapitalPerEm = 0.716;

double Advance(char32_t c)
{
    if (c >= U'0' && c <= U'9') return 0.556;
    switch (c) {
    case U' ':
    case U',':
    case U'.':
    case U':':
    case U';':
    case U'i':
    case U'l':
    case U'j':
    case U'I':
    case U'/':
    case U'f':
    case U't':
        return 0.278;
    case U'-':
    case U'(':
    case U')':
    case U'r':
        return 0.333;
    case U'°':
        return 0.4;
    case U'±':
    case U'+':
    case U'=':
    case U'×':
        return 0.584;
    case U'Ø':
    case U'm':
    case U'M':
    case U'W':
    case U'w':
        return 0.833;
    case U'«':
    case U'»':
        return 0.556;
    case U'№':
        return 1.0;
    }
    if (c >= U'A' && c <= U'Z') return 0.667;
    if (c >= U'a' && c <= U'z') return 0.556;
    // Cyrillic: the wide letters, then capitals and small letters on average.
    switch (c) {
    case U'Ж':
    case U'Ш':
    case U'Щ':
    case U'Ю':
    case U'Ы':
    case U'М':
        return 0.92;
    case U'ж':
    case U'ш':
    case U'щ':
    case U'ю':
    case U'ы':
    case U'м':
        return 0.78;
    }
    if (c >= U'А' && c <= U'Я') return 0.722;
    if (c >= U'а' && c <= U'я') return 0.556;
    return 0.722;  // anything else: as wide as a capital
}

// The next code point of UTF-8 text; a broken sequence counts as one character.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    ++i;
    while (extra-- > 0 && i < text.size() && (byte(i) & 0xC0) == 0x80) c = (c << 6) | (byte(i++) & 0x3F);
    return c;
}

double Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

// The box's outline as a convex polygon, counter-clockwise.
bool PointInBox(Point2 p, const std::array<Point2, 4>& corners)
{
    for (int i = 0; i < 4; ++i)
        if (Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]) < 0) return false;
    return true;
}

bool SegmentsMeet(Point2 p1, Point2 p2, Point2 q1, Point2 q2)
{
    const double d1 = Cross(q2 - q1, p1 - q1), d2 = Cross(q2 - q1, p2 - q1);
    const double d3 = Cross(p2 - p1, q1 - p1), d4 = Cross(p2 - p1, q2 - p1);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const auto onSegment = [](Point2 a, Point2 b, Point2 p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y);
    };
    return (d1 == 0 && onSegment(q1, q2, p1)) || (d2 == 0 && onSegment(q1, q2, p2)) ||
        (d3 == 0 && onSegment(p1, p2, q1)) || (d4 == 0 && onSegment(p1, p2, q2));
}

}  // namespace

double TextLength(std::string_view utf8, double height)
{
    double em = 0;
    for (std::size_t i = 0; i < utf8.size();) em += Advance(NextCodePoint(utf8, i));
    return em * height / CapitalPerEm;
}

TextBox MakeTextBox(Point2 origin, Point2 direction, double height, std::string_view utf8)
{
    return TextBox{origin, Unit(direction), height, TextLength(utf8, height)};
}

TextBox CentredTextBox(Point2 centre, Point2 direction, double height, std::string_view utf8)
{
    const Point2 along = Unit(direction);
    const double length = TextLength(utf8, height);
    const Point2 origin = centre - (length / 2) * along - (height / 2) * Perpendicular(along);
    return TextBox{origin, along, height, length};
}

Point2 BoxCentre(const TextBox& box)
{
    return box.origin + (box.length / 2) * box.direction + (box.height / 2) * Perpendicular(box.direction);
}

std::array<Point2, 3> SheetArrow::Corners() const
{
    const Point2 back = tip - length * direction;
    const Point2 side = (width / 2) * Perpendicular(direction);
    return {tip, back + side, back - side};
}

std::array<Point2, 4> TextBox::Corners() const
{
    const Point2 up = Perpendicular(direction);
    const Point2 low = origin - (0.3 * height) * up, high = origin + (1.2 * height) * up;
    return {low, low + length * direction, high + length * direction, high};
}

double Length(Point2 v) { return std::hypot(v.x, v.y); }

Point2 Unit(Point2 v)
{
    const double length = Length(v);
    return length > 0 ? Point2{v.x / length, v.y / length} : Point2{1, 0};
}

Point2 Perpendicular(Point2 v) { return {-v.y, v.x}; }

double Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }

Point2 Rotated(Point2 v, double degrees)
{
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Point2 Direction(double degrees) { return Rotated({1, 0}, degrees); }

TextBox Grown(const TextBox& box, double margin)
{
    // The box reaches 0.3 of its height below the baseline and 1.2 above: 1.5 heights in all.
    TextBox grown = box;
    grown.height = box.height + 2 * margin / 1.5;
    grown.length = box.length + 2 * margin;
    grown.origin = box.origin - margin * box.direction -
        (margin - 0.3 * (grown.height - box.height)) * Perpendicular(box.direction);
    return grown;
}

bool BoxesOverlap(const TextBox& a, const TextBox& b)
{
    const auto ca = a.Corners(), cb = b.Corners();
    // Separating axes: the two directions of each box.
    for (const Point2 axis : {a.direction, Perpendicular(a.direction), b.direction, Perpendicular(b.direction)}) {
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (const Point2 p : ca) {
            minA = std::min(minA, Dot(p, axis));
            maxA = std::max(maxA, Dot(p, axis));
        }
        for (const Point2 p : cb) {
            minB = std::min(minB, Dot(p, axis));
            maxB = std::max(maxB, Dot(p, axis));
        }
        if (maxA < minB || maxB < minA) return false;
    }
    return true;
}

bool SegmentMeetsBox(Point2 a, Point2 b, const TextBox& box)
{
    const auto corners = box.Corners();
    if (PointInBox(a, corners) || PointInBox(b, corners)) return true;
    for (int i = 0; i < 4; ++i)
        if (SegmentsMeet(a, b, corners[i], corners[(i + 1) % 4])) return true;
    return false;
}

std::vector<Point2> ArcPoints(const SheetArc& arc, double maxStep)
{
    const double span = std::fabs(arc.sweepDegrees) * std::numbers::pi / 180 * arc.radius;
    const int steps = std::clamp(static_cast<int>(std::ceil(span / maxStep)), 4, 2000);
    std::vector<Point2> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points.push_back(arc.centre +
                         arc.radius * Direction(arc.startDegrees + arc.sweepDegrees * static_cast<double>(i) / steps));
    return points;
}

bool ArcMeetsBox(const SheetArc& arc, const TextBox& box)
{
    // Nowhere near: the box lies wholly inside the circle or wholly outside its ring.
    const Point2 centre = BoxCentre(box);
    const double reach = Length(Point2{box.length, 1.5 * box.height});
    const double distance = Length(centre - arc.centre);
    if (distance + reach < arc.radius || distance - reach > arc.radius) return false;
    const std::vector<Point2> points = ArcPoints(arc);
    for (std::size_t i = 1; i < points.size(); ++i)
        if (SegmentMeetsBox(points[i - 1], points[i], box)) return true;
    return false;
}

std::vector<SheetLine> Hatching(const std::vector<std::vector<Point2>>& outlines, double degrees, double spacing)
{
    std::vector<SheetLine> lines;
    if (!(spacing > 0)) return lines;
    const Point2 along = Direction(degrees), across = Perpendicular(along);
    double low = 1e300, high = -1e300;
    for (const auto& outline : outlines)
        for (const Point2 p : outline) {
            low = std::min(low, Dot(p, across));
            high = std::max(high, Dot(p, across));
        }
    // Lines at fixed offsets from the origin, so neighbouring areas hatch in step.
    for (double c = std::ceil(low / spacing) * spacing; c <= high; c += spacing) {
        std::vector<double> at;  // where the line crosses the outlines, along it
        for (const auto& outline : outlines) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point2 a = outline[i], b = outline[(i + 1) % outline.size()];
                const double da = Dot(a, across) - c, db = Dot(b, across) - c;
                if ((da < 0) == (db < 0)) continue;
                const double t = da / (da - db);
                at.push_back(Dot(a + t * (b - a), along));
            }
        }
        std::sort(at.begin(), at.end());
        for (std::size_t i = 0; i + 1 < at.size(); i += 2)
            if (at[i + 1] - at[i] > 1e-9)
                lines.push_back({c * across + at[i] * along, c * across + at[i + 1] * along, Stroke::Thin});
    }
    return lines;
}

std::vector<SheetLine> Interrupted(const std::vector<SheetLine>& lines, const std::vector<TextBox>& boxes,
                                   double margin)
{
    std::vector<SheetLine> out;
    for (const SheetLine& line : lines) {
        const Point2 d = line.b - line.a;
        const double length = Length(d);
        if (!(length > 0)) continue;
        const Point2 u = (1 / length) * d;
        // The stretches [from, to] along the line that lie in a box grown by the margin.
        std::vector<std::pair<double, double>> cuts;
        for (const TextBox& box : boxes) {
            const Point2 up = Perpendicular(box.direction);
            const Point2 o = box.origin - margin * box.direction - (0.3 * box.height + margin) * up;
            const double w = box.length + 2 * margin, h = 1.5 * box.height + 2 * margin;
            // Clip the line's parameter to the slab of each of the box's two directions.
            double from = 0, to = length;
            bool inside = true;
            for (const auto& [axis, size] : {std::pair{box.direction, w}, std::pair{up, h}}) {
                const double start = Dot(line.a - o, axis), rate = Dot(u, axis);
                if (std::fabs(rate) < 1e-12) {
                    if (start < 0 || start > size) inside = false;
                    continue;
                }
                double t0 = (0 - start) / rate, t1 = (size - start) / rate;
                if (t0 > t1) std::swap(t0, t1);
                from = std::max(from, t0);
                to = std::min(to, t1);
            }
            if (inside && from < to) cuts.push_back({from, to});
        }
        std::sort(cuts.begin(), cuts.end());
        double at = 0;
        for (const auto& [from, to] : cuts) {
            if (from > at) out.push_back({line.a + at * u, line.a + from * u, line.stroke});
            at = std::max(at, to);
        }
        if (at < length) out.push_back({line.a + at * u, line.b, line.stroke});
    }
    return out;
}
