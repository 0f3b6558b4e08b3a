#pragma once
// Dimensions drawn as ISO 129-1 has them: closed filled arrows, extension lines that start a
// small gap off the part and run a little past the dimension line, the value above the line and
// read from below or from the right, angles with an arc about the vertex. Each is placed by a
// layout step: the dimension line (or arc) moves outward, and its value moves outside the
// extension lines when it does not fit between them, until the value's box is clear of every
// line and text already on the sheet and the new lines cross no text already there.
#include "SheetItems.h"

#include <string>
#include <vector>

// The least room between two texts, millimetres.
inline constexpr double TextGap = 1.5;

// Sizes on the sheet, millimetres: lettering of 3.5 (ISO 3098), arrows three long.
struct DimensionStyle {
    double textHeight = 3.5;
    double arrowLength = 3, arrowWidth = 1;
    double extensionGap = 1;  // from the part to the start of an extension line
    double overshoot = 2;  // of an extension line past the dimension line
    double step = 7;  // how far the layout moves a dimension line outward at a time
    int tries = 24;
};

// What is on the sheet so far: the layout keeps each new dimension clear of it.
class SheetObstacles {
public:
    void AddLine(Point2 a, Point2 b) { lines_.push_back({a, b}); }
    void AddLines(const std::vector<SheetLine>& lines);
    void AddArc(const SheetArc& arc) { arcs_.push_back(arc); }
    void AddText(const TextBox& box) { texts_.push_back(box); }
    void AddDimension(const SheetDimension& dimension);
    // Where texts may stand: inside the sheet's frame.
    void SetTextArea(Point2 low, Point2 high)
    {
        areaLow_ = low;
        areaHigh_ = high;
    }

    // Whether the box meets nothing, and the lines and arcs cross no text.
    bool TextIsFree(const TextBox& box) const;
    bool LineIsFree(Point2 a, Point2 b) const;
    bool ArcIsFree(const SheetArc& arc) const;
    bool DimensionIsFree(const SheetDimension& dimension) const { return Conflicts(dimension) == 0; }
    // How many things the dimension would meet; 0 when it is free.
    int Conflicts(const SheetDimension& dimension) const;

private:
    struct Segment {
        Point2 a, b;
    };
    std::vector<Segment> lines_;
    std::vector<SheetArc> arcs_;
    std::vector<TextBox> texts_;
    Point2 areaLow_{-1e300, -1e300}, areaHigh_{1e300, 1e300};
};

// A length between p1 and p2 measured along p1→p2, its dimension line parallel to it on the
// side `side` (a unit vector across p1→p2), first `offset` from the points (0: on the points,
// with no extension lines). `text` is the value as written ("48", "Ø8", "0,4").
struct LengthRequest {
    std::string name;
    DimensionKind kind = DimensionKind::Length;
    double value = 0;
    int decimals = 0;
    std::string text;
    Point2 p1, p2;
    Point2 side;
    double offset = 8;
};

// An angle at `vertex` from the direction at `fromDegrees` counter-clockwise to `toDegrees`,
// its arc first at `radius`; the legs are drawn up to `legLength` from the vertex, and
// extension lines carry them on to the arc.
struct AngleRequest {
    std::string name;
    double value = 0;
    int decimals = 1;
    std::string text;
    Point2 vertex;
    double fromDegrees = 0, toDegrees = 0;
    double radius = 10;
    double legLength = 0;
};

// The dimension placed clear of `obstacles` (where it meets the fewest things when no place
// is clear), which then take it in.
SheetDimension PlaceLength(const LengthRequest& request, SheetObstacles& obstacles, const DimensionStyle& style = {});
// The first of `choices` (the same length measured at other places) that finds a clear place;
// else the place that meets least of all.
SheetDimension PlaceLength(const std::vector<LengthRequest>& choices, SheetObstacles& obstacles,
                           const DimensionStyle& style = {});
SheetDimension PlaceAngle(const AngleRequest& request, SheetObstacles& obstacles, const DimensionStyle& style = {});

// The direction a text along `along` is read in: from below or from the right.
Point2 ReadingDirection(Point2 along);
