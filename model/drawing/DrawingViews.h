#pragma once
// The drawing's four views of a design, each in its own plane and millimetres (x right, y up),
// with the dimensions it carries as requests the sheet's layout places:
//   "section"    the pipe's cross-section in the plane of the chord (looking along the axis);
//   "incidence"  the section in the plane of incidence through the +X transducer;
//   "plan"       the pipe from above, along its length: M, both transducers, the housing;
//   "hole"       the reflector's hole in the pipe's plane of symmetry (x = 0).
// Every figure comes from the store after a sounding path calculation: the same points the
// scene and the CAD export place their parts at.
#include "DimensionLayout.h"

#include "model/Params.h"

#include <functional>
#include <string>
#include <vector>

struct ViewPlan {
    std::string key, title;
    std::vector<SheetLine> lines;  // the view's millimetres
    std::vector<SheetArc> arcs;
    // Points in the view's millimetres; offsets, radii and the like in sheet millimetres.
    // Each length with the other places it may be measured at, the first preferred.
    std::vector<std::vector<LengthRequest>> lengths;
    std::vector<AngleRequest> angles;
    Point2 low{1e300, 1e300}, high{-1e300, -1e300};  // the bounds of the geometry
    // The areas the view cuts, each hatched at its angle: closed outlines, even-odd.
    struct Cut {
        std::vector<std::vector<Point2>> outlines;
        double degrees = 45;
    };
    std::vector<Cut> cuts;
};

// Builds the view drawn at `scale` (sheet millimetres per millimetre: marks and the parts of
// lines that stand past an outline keep their size on the sheet); `number` writes a value as
// the drawing states it (its decimals and decimal mark).
struct ValueText {
    std::string text;
    int decimals = 0;
};
using NumberWriter = std::function<ValueText(double value, int maxDecimals)>;

ViewPlan SectionView(const Parameters& p, double scale, const NumberWriter& number);
ViewPlan IncidenceView(const Parameters& p, double scale, const NumberWriter& number);
ViewPlan PlanView(const Parameters& p, double scale, const NumberWriter& number);
// Empty (no lines) when the design has no reflector's hole.
ViewPlan HoleView(const Parameters& p, double scale, const NumberWriter& number);
