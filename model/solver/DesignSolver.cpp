#include "DesignSolver.h"

#include "model/Acoustics.h"
#include "model/PartDimensions.h"
#include "model/PathReport.h"
#include "model/ProjectInputs.h"
#include "model/SoundingPath.h"
#include "model/SpeedSensitivity.h"
#include "model/Translate.h"
#include "model/fit/PartsFit.h"
#include "model/tolerance/ToleranceAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr int kChordSteps = 40, kFocusSteps = 8, kMSteps = 24;
constexpr int kStarts = 5;
// Two refined designs closer than this (mm) are one candidate.
constexpr double kSameDesign = 0.05;
constexpr double kSpeedClip = 100;  // percent
constexpr double kQuantum = 1e-6;

double Quantised(double value) { return std::isfinite(value) ? std::round(value / kQuantum) * kQuantum : value; }

bool AnyTolerance(const ToleranceInputs& in)
{
    return in.RodAngle > 0 || in.ChordEnd > 0 || in.M > 0 || in.Hole > 0 || in.Wall > 0 || in.SpeedPercent > 0;
}

DesignObjective ObjectiveOf(const ToleranceInputs& in)
{
    const bool coefficient = in.PipePerKelvin.has_value() || in.WaveguidePerKelvin.has_value();
    return coefficient && in.TemperatureMax > in.TemperatureMin ? DesignObjective::Temperature : DesignObjective::Speed;
}

// Judges candidates on one working copy of the store.
class Evaluator {
public:
    Evaluator(const Parameters& store, const DesignLimits& limits)
        : work_(store), limits_(limits), in_(ReadToleranceInputs(store)), objective_(ObjectiveOf(in_)),
          tolerances_(AnyTolerance(in_))
    {}

    DesignObjective Objective() const { return objective_; }
    double MMin() const { return limits_.MMin; }
    double MMax() const { return limits_.MMax > 0 ? limits_.MMax : 2.0 * work_.RPipe; }

    DesignEvaluation operator()(const DesignPoint& point)
    {
        ++count;
        DesignEvaluation e;
        work_.ChordLength = float(point.ChordLength);
        work_.MDistance = float(point.MDistance);
        work_.ShiftFocus = float(point.ShiftFocus);
        e.Point = point;
        const auto reject = [&e](DesignRejection why) {
            e.Rejection = why;
            return e;
        };
        if (e.Point.MDistance < MMin() || e.Point.MDistance > MMax()) return reject(DesignRejection::MOutsideLimits);
        CalcSoundingPath(work_);
        if (!work_.PathValid) return reject(DesignRejection::PathNotValid);
        const PathReport report = MakePathReport(work_, false);
        if (!report.PathValid) return reject(DesignRejection::PathNotValid);
        e.IncidenceAngle = report.IncidenceAngle;
        e.RefractionAngle = report.RefractionAngle;
        if (e.IncidenceAngle < limits_.IncidenceMin || e.IncidenceAngle > limits_.IncidenceMax)
            return reject(DesignRejection::IncidenceOutsideLimits);
        const DesignAcoustics& sound = report.Sound;
        // The rise of the pipe speed and the fall of the rod's (a negative change), both as sizes.
        e.Margin = std::min(sound.SpeedMarginPipePercent.value_or(INFINITY),
                            -sound.SpeedMarginWaveguidePercent.value_or(-INFINITY));
        if (limits_.MinMargin && !(e.Margin >= *limits_.MinMargin)) return reject(DesignRejection::MarginBelowLeast);

        if (objective_ == DesignObjective::Temperature) {
            const ToleranceDesign design = MakeToleranceDesign(work_);
            if (!design.Valid) return reject(DesignRejection::PathNotValid);
            const std::optional<TemperatureInterval> range = NominalWorkingRange(design);
            if (!range) return reject(DesignRejection::NoWorkingRange);
            e.RangeFrom = std::max(range->From, in_.TemperatureMin);
            e.RangeTo = std::min(range->To, in_.TemperatureMax);
            if (!(e.RangeTo >= e.RangeFrom)) return reject(DesignRejection::NoWorkingRange);
            if (tolerances_) {
                const std::optional<WorstCase> worst = WorstCorner(design);
                if (!worst || !worst->State.Works) return reject(DesignRejection::WorstCornerFails);
            }
        } else {
            const std::optional<ToleratedChanges> changes =
                ToleratedSpeedChanges(MakeSensitivityDesign(work_), in_.AllowedMiss);
            if (!changes) return reject(DesignRejection::NoWorkingRange);
            e.RangeFrom = std::max(changes->Pipe.Low.value_or(-kSpeedClip), -kSpeedClip);
            e.RangeTo = std::min(changes->Pipe.High.value_or(kSpeedClip), kSpeedClip);
        }
        e.Score = e.RangeTo - e.RangeFrom;
        e.Valid = true;
        return e;
    }

    // Whether the parts of a candidate that passed fit together (the costliest check, so asked
    // only of the candidates that would be kept); a candidate whose parts do not fit is dropped.
    bool Fits(DesignEvaluation& e)
    {
        work_.ChordLength = float(e.Point.ChordLength);
        work_.MDistance = float(e.Point.MDistance);
        work_.ShiftFocus = float(e.Point.ShiftFocus);
        CalcSoundingPath(work_);
        ++fitChecks;
        // The bracket's lug is left out (see the header); the quick test first.
        if (PartsMayFit(work_)) {
            const FitReport report = CheckPartsFit(work_);
            if (std::all_of(report.Warnings.begin(), report.Warnings.end(),
                            [](const FitWarning& w) { return w.Part == FitPart::Bracket; }))
                return true;
        }
        e.Valid = false;
        e.Rejection = DesignRejection::PartsDoNotFit;
        return false;
    }

    int count = 0, fitChecks = 0;

private:
    Parameters work_;
    DesignLimits limits_;
    ToleranceInputs in_;
    DesignObjective objective_;
    bool tolerances_;
};

double Distance(const DesignPoint& a, const DesignPoint& b)
{
    return std::hypot(a.ChordLength - b.ChordLength, a.MDistance - b.MDistance, a.ShiftFocus - b.ShiftFocus);
}

struct Box {
    std::array<double, 3> low, high, step;  // chord, M, focus
};

std::array<double, 3> Coordinates(const DesignPoint& p) { return {p.ChordLength, p.MDistance, p.ShiftFocus}; }
DesignPoint PointOf(const std::array<double, 3>& c) { return {c[0], c[1], c[2]}; }

// The pattern search from `start` within the box.
DesignEvaluation Refine(Evaluator& evaluate, DesignEvaluation best, const Box& box, const DesignPoint& entered)
{
    std::array<double, 3> step = box.step;
    std::array<double, 3> at = Coordinates(best.Point);
    const auto coarse = [&] {
        return std::any_of(step.begin(), step.end(), [](double s) { return s > DesignResolution; });
    };
    while (coarse()) {
        std::optional<DesignEvaluation> move;
        std::array<double, 3> moveAt{};
        for (int axis = 0; axis < 3; ++axis)
            for (double sign : {-1.0, 1.0}) {
                std::array<double, 3> next = at;
                next[axis] = std::clamp(at[axis] + sign * step[axis], box.low[axis], box.high[axis]);
                if (next[axis] == at[axis]) continue;
                DesignEvaluation e = evaluate(PointOf(next));
                if (e.Valid && BetterDesign(e, move ? *move : best, entered) && evaluate.Fits(e)) {
                    move = e;
                    moveAt = next;
                }
            }
        if (move) {
            best = *move;
            at = moveAt;
        } else {
            for (double& s : step) s /= 2;
        }
    }
    return best;
}

// The project's fields hold the chord, M and focus to a few decimals (a tenth of a millimetre):
// the answer is a design those fields can hold, the best of the corners of the field's grid
// cell around the refined point.
double FieldStep(Input input) { return std::pow(10.0, -EntryOf(input).decimals); }

DesignEvaluation OnFieldGrid(Evaluator& evaluate, const DesignEvaluation& refined, const DesignPoint& entered)
{
    const std::array<double, 3> step = {FieldStep(Input::ChordLength), FieldStep(Input::MDistance),
                                        FieldStep(Input::ShiftFocus)};
    const std::array<double, 3> at = Coordinates(refined.Point);
    std::optional<DesignEvaluation> best;
    for (int corner = 0; corner < 8; ++corner) {
        std::array<double, 3> c{};
        for (int axis = 0; axis < 3; ++axis) {
            const double cell = std::floor(at[axis] / step[axis] + 1e-9);
            c[axis] = (cell + ((corner >> axis) & 1)) * step[axis];
        }
        DesignEvaluation e = evaluate(PointOf(c));
        if (e.Valid && (!best || BetterDesign(e, *best, entered)) && evaluate.Fits(e)) best = e;
    }
    return best ? *best : DesignEvaluation{};
}

}  // namespace

DesignObjective ObjectiveOf(const Parameters& store) { return ObjectiveOf(ReadToleranceInputs(store)); }

DesignLimits LimitsOf(const Parameters& store)
{
    DesignLimits limits;
    limits.MMin = store.DesignMMin;
    limits.MMax = store.DesignMMax;
    limits.IncidenceMin = store.DesignIncidenceMin;
    limits.IncidenceMax = store.DesignIncidenceMax;
    if (store.DesignMinMargin > 0) limits.MinMargin = store.DesignMinMargin;
    return limits;
}

const char* DesignRejectionKey(DesignRejection why)
{
    switch (why) {
    case DesignRejection::None:
        return "None";
    case DesignRejection::MOutsideLimits:
        return "MOutsideLimits";
    case DesignRejection::PathNotValid:
        return "PathNotValid";
    case DesignRejection::IncidenceOutsideLimits:
        return "IncidenceOutsideLimits";
    case DesignRejection::MarginBelowLeast:
        return "MarginBelowLeast";
    case DesignRejection::NoWorkingRange:
        return "NoWorkingRange";
    case DesignRejection::WorstCornerFails:
        return "WorstCornerFails";
    case DesignRejection::PartsDoNotFit:
        return "PartsDoNotFit";
    case DesignRejection::Count:
        break;
    }
    return "";
}

std::string DesignRejectionText(DesignRejection why)
{
    switch (why) {
    case DesignRejection::None:
        return translate("DesignSolver", "проходит");
    case DesignRejection::MOutsideLimits:
        return translate("DesignSolver", "M вне заданных пределов");
    case DesignRejection::PathNotValid:
        return translate("DesignSolver", "нет пути звука (стенка, отверстие отражателя, волна)");
    case DesignRejection::IncidenceOutsideLimits:
        return translate("DesignSolver", "угол падения I вне пределов");
    case DesignRejection::MarginBelowLeast:
        return translate("DesignSolver", "запас меньше заданного");
    case DesignRejection::NoWorkingRange:
        return translate("DesignSolver", "нет рабочего диапазона");
    case DesignRejection::WorstCornerFails:
        return translate("DesignSolver", "с допусками не работает в худшем сочетании");
    case DesignRejection::PartsDoNotFit:
        return translate("DesignSolver", "детали не помещаются (корпус, вторая половина, сверление, стенка)");
    case DesignRejection::Count:
        break;
    }
    return {};
}

DesignEvaluation EvaluateDesign(const Parameters& store, const DesignPoint& point, const DesignLimits& limits)
{
    Evaluator evaluate(store, limits);
    return evaluate(point);
}

bool BetterDesign(const DesignEvaluation& a, const DesignEvaluation& b, const DesignPoint& entered)
{
    if (a.Valid != b.Valid) return a.Valid;
    const auto key = [&](const DesignEvaluation& e) {
        return std::make_tuple(-Quantised(e.Score), -Quantised(e.Margin), Distance(e.Point, entered),
                               e.Point.ChordLength, e.Point.MDistance, e.Point.ShiftFocus);
    };
    return key(a) < key(b);
}

DesignSolution SolveDesign(const Parameters& store) { return SolveDesign(store, LimitsOf(store)); }

DesignSolution SolveDesign(const Parameters& store, const DesignLimits& limits)
{
    Evaluator evaluate(store, limits);
    DesignSolution solution;
    solution.Objective = evaluate.Objective();
    solution.Limits = limits;
    solution.Limits.MMax = evaluate.MMax();
    const DesignPoint entered{store.ChordLength, store.MDistance, store.ShiftFocus};
    const double diameter = 2.0 * store.RPipe;
    const double mMin = evaluate.MMin(), mMax = evaluate.MMax();
    const double rIn = store.RPipeIn, rOut = store.RPipe;
    if (!(diameter > 0) || !(rOut > rIn) || !(rIn >= 0) || !(mMax >= mMin)) {
        solution.Reason = translate("DesignSolver", "Нет трубы со стенкой или допустимого диапазона M для поиска");
        return solution;
    }

    // The housing must hold each rod's foot, the chord's end: the search keeps to the chords and
    // the M that put the end under it. It is a condition of the fit, so no design that fits is
    // left out, and the grid's points all fall where a design can fit.
    double chordSpan = diameter, searchMMin = mMin, searchMMax = mMax;
    if (store.UnitKind == 0 && store.UWidth > 0 && store.ULength > 0) {
        const double halfAngle = store.UWidth / diameter;  // radians of the arc either side of +Y
        if (halfAngle < std::acos(0.0)) chordSpan = diameter * std::sin(halfAngle);
        searchMMin = std::max(mMin, double(HousingBackZ(store)));
        searchMMax = std::min(mMax, double(HousingFrontZ(store)));
        if (!(searchMMax >= searchMMin)) {
            solution.Reason = translate("DesignSolver", "Корпус не лежит над допустимыми M");
            return solution;
        }
    }

    Box box;
    // The chord stays within the grid's outer points: a chord of no length is no chord.
    box.low = {chordSpan / (2 * kChordSteps), searchMMin, rIn};
    box.high = {chordSpan - chordSpan / (2 * kChordSteps), searchMMax, rOut};
    box.step = {chordSpan / kChordSteps, (searchMMax - searchMMin) / (kMSteps - 1), (rOut - rIn) / kFocusSteps};

    // Every point of the grid judged but for the fit of its parts, the costliest check.
    struct Passed {
        DesignEvaluation e;
        bool onGrid;
    };
    std::vector<Passed> passed;
    for (int i = 0; i < kChordSteps; ++i)
        for (int k = 0; k < kMSteps; ++k)
            for (int j = 0; j < kFocusSteps; ++j) {
                const DesignPoint point{chordSpan * (i + 0.5) / kChordSteps,
                                        searchMMin + (searchMMax - searchMMin) * k / (kMSteps - 1),
                                        rIn + (rOut - rIn) * (j + 0.5) / kFocusSteps};
                const DesignEvaluation e = evaluate(point);
                ++solution.GridPoints;
                if (e.Valid)
                    passed.push_back({e, true});
                else
                    ++solution.Rejected[std::size_t(e.Rejection)];
            }
    // The entered design and the chord through the middle of the wall compete as well.
    if (const DesignEvaluation e = evaluate(entered); e.Valid) passed.push_back({e, false});
    const RecommendedGeometry midWall = RecommendedChordAndShift(store.RPipe, store.RPipeIn);
    if (midWall.ChordLength) {
        const DesignPoint point{*midWall.ChordLength, std::clamp<double>(store.MDistance, mMin, mMax),
                                midWall.ShiftFocus};
        if (const DesignEvaluation e = evaluate(point); e.Valid) passed.push_back({e, false});
    }
    std::sort(passed.begin(), passed.end(),
              [&](const Passed& a, const Passed& b) { return BetterDesign(a.e, b.e, entered); });

    // The starting points: the best few whose parts fit, best first, the same design once. The
    // grid's points not asked about their fit passed every other check but were not as good.
    std::vector<DesignEvaluation> starts;
    for (Passed& p : passed) {
        if (starts.size() == std::size_t(kStarts)) break;
        if (std::any_of(starts.begin(), starts.end(),
                        [&](const auto& s) { return Distance(s.Point, p.e.Point) < kSameDesign; }))
            continue;
        if (evaluate.Fits(p.e))
            starts.push_back(p.e);
        else if (p.onGrid)
            ++solution.Rejected[std::size_t(DesignRejection::PartsDoNotFit)];
    }
    for (const DesignEvaluation& start : starts) {
        const DesignEvaluation refined = OnFieldGrid(evaluate, Refine(evaluate, start, box, entered), entered);
        if (!refined.Valid) continue;
        const bool known = std::any_of(solution.Candidates.begin(), solution.Candidates.end(),
                                       [&](const auto& c) { return Distance(c.Point, refined.Point) < kSameDesign; });
        if (!known) solution.Candidates.push_back(refined);
    }
    std::sort(solution.Candidates.begin(), solution.Candidates.end(),
              [&](const auto& a, const auto& b) { return BetterDesign(a, b, entered); });
    solution.Found = !solution.Candidates.empty();
    if (solution.Found) solution.Best = solution.Candidates.front();
    const int gridPassed = int(std::count_if(passed.begin(), passed.end(), [](const Passed& p) { return p.onGrid; }));
    solution.Rejected[std::size_t(DesignRejection::None)] =
        gridPassed - solution.Rejected[std::size_t(DesignRejection::PartsDoNotFit)];
    solution.Evaluations = evaluate.count;
    solution.FitChecks = evaluate.fitChecks;
    if (!solution.Found) {
        // Name the reasons that dropped most of the grid, the commonest first.
        std::vector<std::pair<int, int>> reasons;  // count, reason
        for (int why = 1; why < DesignRejectionCount; ++why)
            if (solution.Rejected[std::size_t(why)] > 0) reasons.emplace_back(solution.Rejected[std::size_t(why)], why);
        std::sort(reasons.begin(), reasons.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::string list;
        for (const auto& [count, why] : reasons)
            list += (list.empty() ? "" : "; ") + DesignRejectionText(DesignRejection(why)) + " (" +
                std::to_string(count) + ")";
        solution.Reason = translate("DesignSolver", "Ни одна хорда, M и фокус не проходят все проверки и ограничения");
        if (!list.empty()) solution.Reason += ": " + list;
    }
    return solution;
}
