#pragma once
// The design solver: the chord, M and focus (and so the rod's angle) that keep the echo on the
// reflector over the widest range, for the pipe, materials, sounding case, reflector and
// operating conditions in a store.
//
// What it maximises, for a candidate (chord, M, focus) evaluated on a copy of the store:
//  - Temperature, when the operating range is wider than a point and at least one of the two
//    speeds the refraction uses has a temperature coefficient: the width in °C of the nominal
//    working range (NominalWorkingRange) clipped to the operating range. When any tolerance is
//    set, a candidate whose worst corner (WorstCorner) fails is rejected.
//  - Speed, otherwise: the width in percent of the pipe speed's tolerated changes
//    (ToleratedSpeedChanges) with the allowed miss (half the reflector's diameter unless one is
//    entered), each end clipped to ±100 % (an open end counts as its clip).
// A candidate is rejected (DesignRejection) when its M lies outside the limits, its sounding
// path is not valid (every fault of the path report: the path and the reflector's hole in the
// wall, the wanted wave and no second one), its incidence I lies outside the limits, its margin
// is below the least allowed, it has no working range (its worst corner fails, when
// tolerances are set), or its parts do not fit (model/fit/PartsFit.h: a part out of the
// housing, the two transducers running into each other, the hole not drillable, a rod off the
// drawn wall). The fit, the costliest check, is asked only of the designs that would be kept.
// The bracket's lug is left out of it: where it sits follows the bracket's own inputs (its kind,
// length and width) far more than the layout, and a lug that reaches into the wall in every
// layout (the start project's does, by 3.4 mm) would leave no design at all; the answer's
// own warnings, the lug's among them, are in its report.
// The margin is how far one speed may move before the wanted wave is lost: the smaller of the
// pipe speed's rise and the rod speed's fall, percent of each (DesignAcoustics), unbounded where it
// cannot be lost.
// Candidates compare by the score (to 1e-6), then the margin (to 1e-6), then the smaller
// distance in millimetres from the entered (chord, M, focus), then (chord, M, focus) in
// lexicographic order: the same inputs always give the same design.
//
// How it searches:
//  1. A coarse grid: 40 chords at the middles of 40 equal parts of (0, outer diameter), 8 focus
//     heights at the middles of 8 equal parts of the wall (inner to outer radius), and 24 M
//     from the least to the greatest allowed, ends included. Where the housing has a shape
//     (kind 0), the chords and M are only those that put the chord's end under the housing (the
//     chord up to the housing's arc, M within its length): the rods stand there or do not fit; besides, the entered design and the
//     chord and focus through the middle of the wall (at the entered M, kept within the limits),
//     so the answer is never worse than either.
//  2. From each of the 5 best distinct starting points, a pattern search: each coordinate tried
//     a step up and a step down, the best improving move taken; with none, every step halved; it
//     stops when every step is at most 0.01 mm (DesignResolution). The steps start at the grid's
//     spacings; M and the focus stay within the grid's bounds, the chord between its first and
//     last grid point.
//  3. Each refined design is put on the grid of the project's fields (a tenth of a millimetre):
//     the best valid corner of the grid cell around it, so "Применить" enters exactly the design
//     judged.
// The refined designs, the same design counted once, are the candidates, best first; the first
// is the answer. Everything runs on a copy of the store; the store is not changed.
#include "model/Params.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The limits a user may set on a design.
struct DesignLimits {
    // M, millimetres; a greatest M of 0 or less stands for the pipe's outer diameter.
    double MMin = 1, MMax = 0;
    double IncidenceMin = 0, IncidenceMax = 90;  // I, degrees
    std::optional<double> MinMargin{};  // percent
};

// The limits the store holds ("Подобрать...": DesignMMin ... DesignMinMargin).
DesignLimits LimitsOf(const Parameters& store);

// Why a candidate was dropped; None for a design that passed.
enum class DesignRejection {
    None,
    MOutsideLimits,
    PathNotValid,
    IncidenceOutsideLimits,
    MarginBelowLeast,
    NoWorkingRange,
    WorstCornerFails,
    PartsDoNotFit,
    Count
};
// A stable key ("PathNotValid") and the reason in the program's language.
const char* DesignRejectionKey(DesignRejection why);
std::string DesignRejectionText(DesignRejection why);

inline constexpr double DesignResolution = 0.01;  // mm, the refinement's last step

enum class DesignObjective { Temperature, Speed };

// What the store's operating conditions make the solver maximise.
DesignObjective ObjectiveOf(const Parameters& store);

struct DesignPoint {
    double ChordLength = 0, MDistance = 0, ShiftFocus = 0;  // mm
    bool operator==(const DesignPoint&) const = default;
};

// One candidate judged.
struct DesignEvaluation {
    bool Valid = false;
    DesignRejection Rejection = DesignRejection::None;
    DesignPoint Point;  // as asked for; the store judges it in its single precision
    double Score = 0;  // °C or percent, as the objective says
    double RangeFrom = 0, RangeTo = 0;  // the working range's ends: °C or percent of the pipe speed
    double Margin = std::numeric_limits<double>::infinity();  // percent
    double IncidenceAngle = 0, RefractionAngle = 0;  // I and W, degrees
};

// The candidate on a copy of `store` against the limits and the objective.
DesignEvaluation EvaluateDesign(const Parameters& store, const DesignPoint& point, const DesignLimits& limits = {});

// Whether a is the better candidate of the two, by the order above; `entered` is the design the
// distance is measured from.
bool BetterDesign(const DesignEvaluation& a, const DesignEvaluation& b, const DesignPoint& entered);

inline constexpr int DesignRejectionCount = int(DesignRejection::Count);

struct DesignSolution {
    bool Found = false;
    DesignObjective Objective = DesignObjective::Speed;
    DesignEvaluation Best;  // valid when found
    std::vector<DesignEvaluation> Candidates;  // the refined designs, best first; Best is the first
    DesignLimits Limits;  // the limits it kept, the greatest M resolved
    int GridPoints = 0;  // the coarse grid's points
    // The grid's points by why each was dropped; None counts those that passed every check
    // asked of them but were not as good as the candidates.
    std::array<int, DesignRejectionCount> Rejected{};
    int Evaluations = 0;  // candidates judged
    int FitChecks = 0;  // of those, the ones whose parts' fit was asked
    std::string Reason;  // why none was found, in the program's language
};

// With the store's own limits (LimitsOf), or with those given.
DesignSolution SolveDesign(const Parameters& store);
DesignSolution SolveDesign(const Parameters& store, const DesignLimits& limits);
