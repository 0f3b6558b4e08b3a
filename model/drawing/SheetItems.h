#pragma once
// What a drawing sheet is made of, as data: lines, arcs, filled arrows and texts in the sheet's
// millimetres (x to the right, y up, the origin at the sheet's lower left corner), grouped by
// the view they belong to, and the dimensions with the value each one states. The writers
// (SVG, PDF, DXF) only turn these into their own form; every decision of where a thing goes is
// taken here.
#include <array>
#include <string>
#include <vector>

struct Point2 {
    double x = 0, y = 0;
    bool operator==(const Point2&) const = default;
};

inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator*(double k, Point2 a) { return {k * a.x, k * a.y}; }

// Line types and widths as ISO 128-20 names them: the outlines thick, everything else thin.
enum class Stroke {
    Outline,  // continuous thick: visible edges
    Thin,  // continuous thin: dimension and extension lines, leaders, the ray, hatching
    Centre,  // long dash and dot, thin: axes and centre lines
    Hidden,  // dashed thin: edges behind
    Frame,  // the sheet's frame and the title block's outer lines
};

struct SheetLine {
    Point2 a, b;
    Stroke stroke = Stroke::Outline;
};

// A circular arc from startDegrees, counter-clockwise through sweepDegrees (360: a circle).
struct SheetArc {
    Point2 centre;
    double radius = 0;
    double startDegrees = 0, sweepDegrees = 360;
    Stroke stroke = Stroke::Outline;
};

// A closed filled arrow head: its tip, and the unit direction it points along.
struct SheetArrow {
    Point2 tip;
    Point2 direction;
    double length = 0, width = 0;
    // The three corners: the tip and the two at the back.
    std::array<Point2, 3> Corners() const;
};

// A text's box: its baseline's left end, its direction (unit), its height (capital height,
// as lettering is sized) and its length; the box runs from 0.3 of a height below the baseline
// (descenders) to 1.2 heights above it (accents), so two boxes apart leave their letters apart.
struct TextBox {
    Point2 origin;
    Point2 direction{1, 0};
    double height = 0, length = 0;
    std::array<Point2, 4> Corners() const;
};

struct SheetText {
    std::string text;  // UTF-8
    TextBox box;
};

// A dimension as a draftsman draws it: what it measures, the value it states and its lines.
enum class DimensionKind { Length, Diameter, Angle };
struct SheetDimension {
    std::string name;  // what it measures, for a reader of the data: "D", "ChordLength", ...
    DimensionKind kind = DimensionKind::Length;
    double value = 0;  // millimetres or degrees, as stated
    int decimals = 0;  // as stated
    std::vector<SheetLine> lines;  // extension lines, dimension line, leader
    std::vector<SheetArc> arcs;  // an angle's dimension arc
    std::vector<SheetArrow> arrows;
    SheetText text;
    // What it measures, for CAD: a length's two points and the direction it is measured along;
    // an angle's vertex and a point on each leg.
    Point2 first, second;
    Point2 along{1, 0};
    Point2 vertex;
};

// One view: its geometry and its dimensions on the sheet, and how the sheet maps the view's
// own millimetres (x right, y up in the plane the view shows): sheet = place + scale · local.
struct SheetView {
    std::string key;  // "section", "incidence", "plan", "hole"
    std::string title;
    double scale = 1;  // sheet millimetres per millimetre of the part
    Point2 place;
    std::vector<SheetLine> lines;
    std::vector<SheetArc> arcs;
    std::vector<SheetText> texts;  // the view's title and scale, labels
    std::vector<SheetDimension> dimensions;

    Point2 ToLocal(Point2 sheet) const { return (1 / scale) * (sheet - place); }
};

enum class PageSize { A3, A4 };

struct Sheet {
    double width = 0, height = 0;  // millimetres, landscape
    PageSize page = PageSize::A3;
    std::string scaleText;  // the sheet's scale as written in the title block: "1:1", "2:1"
    std::vector<SheetView> views;
    // The frame, the title block and the notes: the sheet's own, at full size.
    std::vector<SheetLine> lines;
    std::vector<SheetArc> arcs;
    std::vector<SheetText> texts;
};
