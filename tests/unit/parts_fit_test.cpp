// The checks that the parts fit, against points sampled densely over each part's surfaces here,
// from the store's points alone: designs set up to touch a face and to miss it by 0.1 mm, the
// DN150 pipe with the mid-wall recommendation (its rods stick out of the default housing's
// sides) and the start project.
#include "model/ProjectInputs.h"
#include "model/SoundingPath.h"
#include "model/fit/PartsFit.h"
#include "tests/support/WorkedVectors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

V Of(const Vector3& v) { return {v.x, v.y, v.z}; }
double Radius(V p) { return std::hypot(p.x, p.y); }

// Two unit vectors across a unit axis.
void Frame(V axis, V& e1, V& e2)
{
    e1 = Unit(Cross(axis, std::fabs(axis.x) < 0.9 ? V{1, 0, 0} : V{0, 1, 0}));
    e2 = Cross(axis, e1);
}

// Points over a solid cylinder's surface: its two faces and its side.
std::vector<V> CylinderPoints(V start, V axis, double length, double radius)
{
    V e1, e2;
    Frame(axis, e1, e2);
    std::vector<V> points;
    constexpr int Around = 3000, Rings = 60, Along = 20;
    for (int i = 0; i < Around; ++i) {
        const double a = 2 * std::numbers::pi * i / Around;
        const V rim = radius * std::cos(a) * e1 + radius * std::sin(a) * e2;
        for (int k = 0; k <= Along; ++k) points.push_back(start + (length * k / Along) * axis + rim);
        if (i % 10 == 0)
            for (int ring = 1; ring < Rings; ++ring)
                for (double s : {0.0, length}) points.push_back(start + s * axis + (double(ring) / Rings) * rim);
    }
    return points;
}

// The rod's lines: where each last leaves the pipe's outer cylinder (the footprint on the
// pipe) and the far end.
struct RodLine {
    V footprint, far;
};
std::vector<RodLine> RodLines(const Parameters& p)
{
    const V chord = Of(p.ChordPoint), axis = Of(p.WaveguideDir);
    const double radius = p.WDiameter / 2.0, R = p.RPipe;
    V e1, e2;
    Frame(axis, e1, e2);
    std::vector<RodLine> lines;
    constexpr int Around = 3000;
    for (int i = 0; i < Around; ++i) {
        const double a = 2 * std::numbers::pi * i / Around;
        const V start = chord + radius * std::cos(a) * e1 + radius * std::sin(a) * e2;
        const double A = axis.x * axis.x + axis.y * axis.y, B = 2 * (start.x * axis.x + start.y * axis.y);
        const double C = start.x * start.x + start.y * start.y - R * R;
        const double leave = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
        lines.push_back({start + leave * axis, start + double(p.WLength) * axis});
    }
    return lines;
}

// The rod: its lines and its far face.
std::vector<V> RodPoints(const Parameters& p)
{
    const V farCentre = Of(p.ChordPoint) + double(p.WLength) * Of(p.WaveguideDir);
    std::vector<V> points;
    const std::vector<RodLine> lines = RodLines(p);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (int k = 0; k <= 20; ++k)
            points.push_back(lines[i].footprint + (k / 20.0) * (lines[i].far - lines[i].footprint));
        if (i % 10 == 0)
            for (int ring = 1; ring < 60; ++ring)
                points.push_back(farCentre + (ring / 60.0) * (lines[i].far - farCentre));
    }
    return points;
}

std::vector<V> FootprintPoints(const Parameters& p)
{
    std::vector<V> footprint;
    for (const RodLine& line : RodLines(p)) footprint.push_back(line.footprint);
    return footprint;
}

// The bracket's lug: its outline (a half disc below the waveguide end, a rectangle above) and
// a grid over it, on both faces of the plate.
std::vector<V> LugPoints(const Parameters& p)
{
    const V origin = Of(p.BracketOrigin), up = Of(p.BracketUp), side = Of(p.BracketSide), axis = Of(p.BracketAxis);
    const double w = p.ScWidth / 2.0, length = p.ScLength;
    std::vector<V> plate;
    for (int i = 0; i <= 3000; ++i) {
        const double a = std::numbers::pi * i / 3000;
        plate.push_back({-w * std::sin(a), w * std::cos(a), 0});
        plate.push_back({length * i / 3000, w, 0});
        plate.push_back({length * i / 3000, -w, 0});
        plate.push_back({length, -w + 2 * w * i / 3000, 0});
    }
    for (int i = 0; i <= 200; ++i)
        for (int j = 0; j <= 200; ++j) {
            const double along = -w + (length + w) * i / 200, across = -w + 2 * w * j / 200;
            if (along >= 0 || along * along + across * across <= w * w) plate.push_back({along, across, 0});
        }
    std::vector<V> points;
    for (const V& q : plate)
        for (double t : {0.0, double(p.WDLength)}) points.push_back(origin + q.x * up + q.y * side + t * axis);
    return points;
}

std::vector<V> PartPoints(const Parameters& p, FitPart part)
{
    const V dir = Of(p.WaveguideDir);
    switch (part) {
    case FitPart::Waveguide:
        return RodPoints(p);
    case FitPart::Base:
        return CylinderPoints(Of(p.WaveguideEnd), dir, p.WDLength, p.WDDiameter / 2.0);
    case FitPart::Piezo:
        return CylinderPoints(Of(p.WaveguideBaseEnd), dir, p.PEPLength, p.PEPDiameter / 2.0);
    default:
        return LugPoints(p);
    }
}

double Largest(const std::vector<V>& points, const std::function<double(V)>& f)
{
    double best = -1e300;
    for (const V& q : points) best = std::max(best, f(q));
    return best;
}

// How far beyond the housing's +X side face (its angle as the drawing lays out the arc).
double BeyondSideFace(const Parameters& p, V q)
{
    const double a0 = std::numbers::pi / 2 - p.UWidth / p.RPipe / 2;
    return q.x * std::sin(a0) - q.y * std::cos(a0);
}

std::optional<FitWarning> Find(const FitReport& report, FitCheck check, FitPart part, FitSide side)
{
    for (const FitWarning& w : report.Warnings)
        if (w.Check == check && w.Part == part && w.Side == side) return w;
    return std::nullopt;
}

// The value of `input` at which `measure` of the design is `target`, by bisection between two
// values that bracket it.
double Solve(Parameters& p, float Parameters::*input, double lo, double hi, const std::function<double()>& measure,
             double target)
{
    auto at = [&](double value) {
        p.*input = float(value);
        CalcSoundingPath(p);
        return measure() - target;
    };
    const bool rising = at(hi) > at(lo);
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        ((at(mid) > 0) == rising ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

class PartsFitTest : public ::testing::Test {
protected:
    void SetUp() override { DeriveStore(ProjectInputs{}, p); }
    Parameters p;
};

// Each case: a part, the face or edge, and how to set the design so that the part's own extreme
// (from the sampled points) sits `out` millimetres past it.
struct FitCase {
    const char* name;
    FitCheck check;
    FitPart part;
    FitSide side;
    std::function<void(Parameters&, double out)> place;
};

TEST_F(PartsFitTest, TouchingAndMissingByATenthOfAMillimetre)
{
    const auto maxZ = [](V q) { return q.z; };
    const std::vector<FitCase> cases = {
        {"piezo past the front face", FitCheck::OutsideHousing, FitPart::Piezo, FitSide::Front,
         [&](Parameters& s, double out) { s.UZShift = float(Largest(PartPoints(s, FitPart::Piezo), maxZ) - out); }},
        {"base past the back face", FitCheck::OutsideHousing, FitPart::Base, FitSide::Back,
         [&](Parameters& s, double out) {
             const double lowest = -Largest(PartPoints(s, FitPart::Base), [](V q) { return -q.z; });
             s.ULength = float(s.UZShift - lowest - out);
         }},
        {"rod above the outer face", FitCheck::OutsideHousing, FitPart::Waveguide, FitSide::Top,
         [&](Parameters& s, double out) {
             s.UHeight = float(Largest(PartPoints(s, FitPart::Waveguide), Radius) - s.RPipe - out);
         }},
        {"piezo across the side face", FitCheck::OutsideHousing, FitPart::Piezo, FitSide::Side,
         [&](Parameters& s, double out) {
             const std::vector<V> points = PartPoints(s, FitPart::Piezo);
             Solve(
                 s, &Parameters::UWidth, 10, 200,
                 [&] { return Largest(points, [&](V q) { return BeyondSideFace(s, q); }); }, out);
         }},
        {"lug into the pipe wall", FitCheck::OutsideHousing, FitPart::Bracket, FitSide::Bottom,
         [&](Parameters& s, double out) {
             Solve(
                 s, &Parameters::WLength, 10, 40,
                 [&] { return s.RPipe - -Largest(PartPoints(s, FitPart::Bracket), [](V q) { return -Radius(q); }); },
                 out);
         }},
        {"rods into each other", FitCheck::PartsIntersect, FitPart::Waveguide, FitSide::None,
         [&](Parameters& s, double out) {
             Solve(
                 s, &Parameters::ChordLength, 0, 30,
                 [&] { return 2 * Largest(PartPoints(s, FitPart::Waveguide), [](V q) { return -q.x; }); }, out);
         }},
        {"rod before the pipe's start", FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::PipeStart,
         [&](Parameters& s, double out) {
             s.StartPipeHi = float(-Largest(FootprintPoints(s), [](V q) { return -q.z; }) + out);
         }},
        {"rod beyond the pipe's end", FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::PipeEnd,
         [&](Parameters& s, double out) { s.EndPipe = float(Largest(FootprintPoints(s), maxZ) - out); }},
        {"rod beyond the sector's edge", FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::SectorEdge,
         [&](Parameters& s, double out) {
             const double widest = Largest(FootprintPoints(s), [](V q) { return std::atan2(std::fabs(q.x), q.y); });
             // The drawing's sector spans FiSector degrees at its π of 3.14159.
             s.FiSector = float((widest - out / s.RPipe) * 360 / 3.14159);
         }},
    };
    for (const FitCase& c : cases) {
        for (double out : {0.1, -0.1}) {
            SCOPED_TRACE(std::string(c.name) + (out > 0 ? ", out by 0.1" : ", clear by 0.1"));
            Parameters s = p;
            CalcSoundingPath(s);
            c.place(s, out);
            CalcSoundingPath(s);
            const std::optional<FitWarning> found = Find(CheckPartsFit(s), c.check, c.part, c.side);
            if (out < 0) {
                EXPECT_FALSE(found) << found->Text;
            } else {
                ASSERT_TRUE(found);
                EXPECT_NEAR(found->By, 0.1, 2e-3);
                EXPECT_NE(found->Text.find("0,10"), std::string::npos) << found->Text;
            }
        }
    }
}

// The hole along the ray is drilled back from the focus, in the plane x = 0: with the focus below
// the chord's height its axis heads down and meets the bore, with it above, it leaves through
// the outer surface.
TEST_F(PartsFitTest, HoleAlongTheRayDrilledFromTheBoreOrFromOutside)
{
    p.ReflectorKind = 2;
    const double R = p.RPipe, chordHeight = std::sqrt(R * R - p.ChordLength * p.ChordLength / 4);
    for (double below : {0.5, 0.1, -0.1, -0.5}) {
        SCOPED_TRACE(below);
        p.ShiftFocus = float(chordHeight - below);
        CalcSoundingPath(p);
        const std::optional<FitWarning> found =
            Find(CheckPartsFit(p), FitCheck::HoleNotDrillable, FitPart::Reflector, FitSide::Bore);
        ASSERT_EQ(found.has_value(), below > 0);
        if (!found) continue;
        // Down a slope of `below` over M from the focus's height to the inner radius.
        const double F = p.ShiftFocus;
        EXPECT_NEAR(found->By, (F - p.RPipeIn) * std::hypot(below, p.MDistance) / below, 1e-3 * found->By);
    }
}

// Rods so close that they cross x = 0 over the top of the pipe: a side-drilled hole's axis,
// straight up from the focus, runs through them.
TEST_F(PartsFitTest, HoleWhoseAxisRunsThroughTheRods)
{
    p.ReflectorKind = 3;
    p.MDistance = 0;
    p.ChordLength = 2;
    CalcSoundingPath(p);
    const std::optional<FitWarning> found =
        Find(CheckPartsFit(p), FitCheck::HoleNotDrillable, FitPart::Waveguide, FitSide::None);
    ASSERT_TRUE(found);
    // Up the line x = 0, z = 0 from the focus to the first point within the rod: near its axis,
    // short of its far end, outside the pipe.
    const V chord = Of(p.ChordPoint), axis = Of(p.WaveguideDir);
    double enter = 0;
    for (;; enter += 1e-4) {
        const V q = Of(p.ReflectorPoint) + V{0, enter, 0};
        const double along = Dot(q - chord, axis);
        if (Length(q - chord - along * axis) <= p.WDiameter / 2.0 && along <= p.WLength && Radius(q) >= p.RPipe) break;
        ASSERT_LT(enter, 100);
    }
    EXPECT_NEAR(found->By, enter, 1e-3);
    EXPECT_TRUE(Find(CheckPartsFit(p), FitCheck::PartsIntersect, FitPart::Waveguide, FitSide::None));
}

// A DN150 steel pipe (168.3 mm × 7.11 mm) with the chord and the focus the project editor
// recommends for the middle of the wall: the piezo elements stand 66.6 mm apart, and every part
// sticks out of the 44 mm housing across its sides, each by as much as its points show.
TEST_F(PartsFitTest, Dn150WithTheMidWallRecommendationSticksOutOfTheHousingsSides)
{
    ProjectInputs in;
    in.SetNumber(Input::DPipe, 168.3);
    in.SetNumber(Input::HPipe, 7.11);
    DeriveStore(in, p);
    const RecommendedGeometry recommended = RecommendedChordAndShift(p.RPipe, p.RPipeIn);
    in.SetNumber(Input::ChordLength, *recommended.ChordLength);
    in.SetNumber(Input::ShiftFocus, recommended.ShiftFocus);
    DeriveStore(in, p);
    ASSERT_TRUE(p.PathValid);
    EXPECT_NEAR(2 * (p.WaveguideBaseEnd.x + p.PiezoEnd.x) / 2, 66.6, 0.05);

    const FitReport report = CheckPartsFit(p);
    for (FitPart part : {FitPart::Waveguide, FitPart::Base, FitPart::Piezo, FitPart::Bracket}) {
        SCOPED_TRACE(FitPartKey(part));
        const std::optional<FitWarning> side = Find(report, FitCheck::OutsideHousing, part, FitSide::Side);
        ASSERT_TRUE(side);
        const std::vector<V> points = PartPoints(p, part);
        EXPECT_NEAR(side->By, Largest(points, [&](V q) { return BeyondSideFace(p, q); }), 2e-3);
    }
    EXPECT_FALSE(report.Fits());
}

// The start project: the rods, bases and piezo elements sit inside the housing, clear of each
// other, on the drawn pipe, with the hole drillable. The bracket's lugs, a plate 14 mm wide
// across the end of each rod, reach into the pipe wall and past the front face, by as much as
// their points show.
TEST_F(PartsFitTest, StartProject)
{
    ASSERT_TRUE(p.PathValid);
    const FitReport report = CheckPartsFit(p);
    for (const FitWarning& w : report.Warnings) EXPECT_EQ(w.Part, FitPart::Bracket) << w.Text;
    const std::vector<V> lug = PartPoints(p, FitPart::Bracket);
    const auto bottom = Find(report, FitCheck::OutsideHousing, FitPart::Bracket, FitSide::Bottom);
    const auto front = Find(report, FitCheck::OutsideHousing, FitPart::Bracket, FitSide::Front);
    ASSERT_TRUE(bottom && front);
    EXPECT_NEAR(bottom->By, p.RPipe + Largest(lug, [](V q) { return -Radius(q); }), 2e-3);
    EXPECT_NEAR(front->By, Largest(lug, [](V q) { return q.z; }) - p.UZShift, 2e-3);
    EXPECT_EQ(report.Warnings.size(), 2u);

    // The bracket on top has no geometry: nothing to warn of.
    p.ScobaKind = 1;
    EXPECT_TRUE(CheckPartsFit(p).Fits());
}

}  // namespace
