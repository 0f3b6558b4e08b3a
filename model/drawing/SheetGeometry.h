#pragma once
// Plane geometry the drawing's layout needs: how long a text is, and whether a text's box meets
// a line, an arc or another text's box.
#include "SheetItems.h"

#include <string_view>

// The advance of a text in lettering of capital height `height`, from the widths of a
// proportional sans-serif face (Liberation Sans, metric-compatible with Arial) per character;
// the writers stretch or squeeze the face they have to exactly this length.
double TextLength(std::string_view utf8, double height);

// A text of that height with its baseline from `origin` along `direction`.
TextBox MakeTextBox(Point2 origin, Point2 direction, double height, std::string_view utf8);
// The same, centred on `centre` (the middle of its letters) along `direction`.
TextBox CentredTextBox(Point2 centre, Point2 direction, double height, std::string_view utf8);
Point2 BoxCentre(const TextBox& box);

double Length(Point2 v);
Point2 Unit(Point2 v);
Point2 Perpendicular(Point2 v);  // turned a quarter counter-clockwise
double Dot(Point2 a, Point2 b);
// v turned by `degrees` counter-clockwise.
Point2 Rotated(Point2 v, double degrees);
Point2 Direction(double degrees);

// The box with `margin` more room on every side (its letters where they were).
TextBox Grown(const TextBox& box, double margin);
// Whether two boxes share any point (their outlines touching counts).
bool BoxesOverlap(const TextBox& a, const TextBox& b);
// Whether the segment has a point inside the box or on its outline.
bool SegmentMeetsBox(Point2 a, Point2 b, const TextBox& box);
// Whether the arc meets the box, taken as a chain of short chords.
bool ArcMeetsBox(const SheetArc& arc, const TextBox& box);
// The arc as points along it, at most `maxStep` sheet millimetres apart.
std::vector<Point2> ArcPoints(const SheetArc& arc, double maxStep = 0.5);

// Section hatching (ISO 128-50): thin parallel lines at `degrees`, `spacing` apart, inside the
// area the closed outlines enclose by the even-odd rule (an outline inside another is a hole).
std::vector<SheetLine> Hatching(const std::vector<std::vector<Point2>>& outlines, double degrees, double spacing);
// The lines with the stretches that pass through a box, `margin` around it, taken out: hatching
// is interrupted where a value stands.
std::vector<SheetLine> Interrupted(const std::vector<SheetLine>& lines, const std::vector<TextBox>& boxes,
                                   double margin);
