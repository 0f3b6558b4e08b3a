#include "PartsFit.h"

#include "FitSolids.h"

#include "model/PartDimensions.h"
#include "model/Translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

using namespace fit;

namespace {

constexpr double Pi = 3.141592653589793;

const Vec AlongX{1, 0, 0}, AlongZ{0, 0, 1};
Vec Across(double angle) { return {std::cos(angle), std::sin(angle), 0}; }
Vec Negated(Vec v) { return {-v.x, -v.y, -v.z}; }

// The housing's box: between the pipe's outer surface and UHeight above it, between its back
// and front faces, and across the arc between two side faces through the pipe's axis, each
// with its outward normal. A housing as wide as the pipe's circumference closes round it and
// has no side faces.
struct HousingBox {
    double inner = 0, outer = 0, back = 0, front = 0;
    bool sides = false;
    bool wide = false;  // the arc spans more than half a turn: inside either side face is inside
    Vec normal0, normal1;
};

std::optional<HousingBox> Housing(const Parameters& p)
{
    if (p.UnitKind != 0 || !(p.UWidth > 0 && p.ULength > 0 && p.UHeight > 0 && p.RPipe > 0)) return std::nullopt;
    HousingBox box;
    box.inner = HousingInnerRadius(p);
    box.outer = HousingOuterRadius(p);
    box.back = HousingBackZ(p);
    box.front = HousingFrontZ(p);
    const double a0 = HousingAngle(p, 0, 1), a1 = HousingAngle(p, 1, 1);
    box.sides = p.UWidth / p.RPipe < 2 * Pi;
    box.wide = a1 - a0 > Pi;
    box.normal0 = {std::sin(a0), -std::cos(a0), 0};  // the face at a0, on the +X side
    box.normal1 = {-std::sin(a1), std::cos(a1), 0};
    return box;
}

struct Findings {
    std::vector<FitWarning> warnings;
    void Add(FitCheck check, FitPart part, FitSide side, double by)
    {
        if (by > FitSlack) warnings.push_back({check, part, side, by, FitWarningText(check, part, side, by)});
    }
};

// How far a part sticks out through each face of the housing: its support along the faces'
// outward directions. The nearest the part comes to the pipe's axis is the largest, over the
// directions across the axis, of the least u·p (the distance to a convex body), zero when its
// outline across the axis holds the axis.
template <class Solid>
void CheckHousing(const Solid& solid, FitPart part, const HousingBox& box, bool checkBottom, Findings& found)
{
    const auto support = [&](Vec u) { return Support(solid, u); };
    if (box.sides) {
        const double side = box.wide
            ? MinOverUnitInterval([&](double k) { return support(k * box.normal0 + (1 - k) * box.normal1); })
            : std::max(support(box.normal0), support(box.normal1));
        found.Add(FitCheck::OutsideHousing, part, FitSide::Side, side);
    }
    const double farthest = MaxOverAngle([&](double a) { return support(Across(a)); }, 0, 2 * Pi);
    found.Add(FitCheck::OutsideHousing, part, FitSide::Top, farthest - box.outer);
    if (checkBottom) {
        const double nearest =
            std::max(0.0, MaxOverAngle([&](double a) { return -support(Negated(Across(a))); }, 0, 2 * Pi));
        found.Add(FitCheck::OutsideHousing, part, FitSide::Bottom, box.inner - nearest);
    }
    found.Add(FitCheck::OutsideHousing, part, FitSide::Front, support(AlongZ) - box.front);
    found.Add(FitCheck::OutsideHousing, part, FitSide::Back, box.back + support(Negated(AlongZ)));
}

void CheckRodInHousing(const RodSolid& rod, const HousingBox& box, Findings& found)
{
    // The rod stands on the pipe's outer surface, the housing's inner face: it never reaches
    // below it, and only its far disc can reach above the outer face.
    if (box.sides) {
        const auto support = [&](Vec u) { return Support(rod, u); };
        const double side = box.wide
            ? MinOverUnitInterval([&](double k) { return support(k * box.normal0 + (1 - k) * box.normal1); })
            : std::max(support(box.normal0), support(box.normal1));
        found.Add(FitCheck::OutsideHousing, FitPart::Waveguide, FitSide::Side, side);
    }
    const CylinderSolid farDisc{rod.chord + rod.length * rod.dir, rod.dir, 0, rod.radius};
    const double farthest = MaxOverAngle([&](double a) { return Support(farDisc, Across(a)); }, 0, 2 * Pi);
    found.Add(FitCheck::OutsideHousing, FitPart::Waveguide, FitSide::Top, farthest - box.outer);
    found.Add(FitCheck::OutsideHousing, FitPart::Waveguide, FitSide::Front, Support(rod, AlongZ) - box.front);
    found.Add(FitCheck::OutsideHousing, FitPart::Waveguide, FitSide::Back, box.back + Support(rod, Negated(AlongZ)));
}

// A part and its twin overlap by twice as far as the part reaches past x = 0.
template <class Solid>
void CheckTwin(const std::optional<Solid>& solid, FitPart part, Findings& found)
{
    if (solid) found.Add(FitCheck::PartsIntersect, part, FitSide::None, 2 * Support(*solid, Negated(AlongX)));
}

// The hole is drilled from outside towards its bottom at the focus: along the pipe's axis from
// the pipe's end (kind 1), back along the ray (kind 2), across the wall from the outer surface
// nearer the focus (kind 3). Its axis from the focus must leave the wall through the outer
// surface or the pipe's end, not through the bore, and meet no rod or base of either transducer.
void CheckHole(const Parameters& p, const TransducerSolids& parts, Findings& found)
{
    const Vec focus = ToVec(p.ReflectorPoint);
    Vec drill;
    switch (p.ReflectorKind) {
    case 1:
        drill = Negated(AlongZ);
        break;
    case 2:
        drill = Negated(ToVec(p.ReflectorDir));
        break;
    case 3:
        drill = {0, focus.y >= 0 ? 1.0 : -1.0, 0};
        break;
    default:
        return;
    }
    if (!(Dot(drill, drill) > 0.5)) return;
    const double focusRadius = std::hypot(focus.x, focus.y);
    // A focus off the wall is a fault of the path itself.
    if (focusRadius < p.RPipeIn - FitSlack || focusRadius > p.RPipe + FitSlack) return;

    const double across = drill.x * drill.x + drill.y * drill.y;
    if (across > 1e-12) {
        const double closestAt = -(focus.x * drill.x + focus.y * drill.y) / across;
        const double closest = std::hypot(focus.x + closestAt * drill.x, focus.y + closestAt * drill.y);
        if (closestAt > 0 && closest < p.RPipeIn - FitSlack) {
            const double inside = std::sqrt((double(p.RPipeIn) * p.RPipeIn - closest * closest) / across);
            found.Add(FitCheck::HoleNotDrillable, FitPart::Reflector, FitSide::Bore,
                      std::max(FitSlack * 2, closestAt - inside));
        }
    }

    const auto nearestHit = [&](auto&& inside) {
        std::optional<double> nearest;
        for (int twin = 0; twin < 2; ++twin) {
            const Vec from = twin ? MirroredVec(focus) : focus, dir = twin ? MirroredVec(drill) : drill;
            if (const auto range = inside(from, dir); range && (*range)[1] >= 0) {
                const double at = std::max(0.0, (*range)[0]);
                nearest = nearest ? std::min(*nearest, at) : at;
            }
        }
        return nearest;
    };
    // The twin's parts are met by the mirrored axis.
    if (parts.rod) {
        const auto at = nearestHit([&](Vec from, Vec dir) { return LineInside(*parts.rod, from, dir, p.RPipe); });
        if (at) found.Add(FitCheck::HoleNotDrillable, FitPart::Waveguide, FitSide::None, std::max(FitSlack * 2, *at));
    }
    if (parts.base) {
        const auto at = nearestHit([&](Vec from, Vec dir) { return LineInside(*parts.base, from, dir); });
        if (at) found.Add(FitCheck::HoleNotDrillable, FitPart::Base, FitSide::None, std::max(FitSlack * 2, *at));
    }
}

// The rod's footprint must lie on the drawn outer surface: within the sector and between the
// pipe's start and end.
void CheckRodOnPipe(const Parameters& p, const RodSolid& rod, Findings& found)
{
    if (!(p.RPipe > 0)) return;
    // The widest point from +Y, by comparing directions (|x|, y) across, with one arc tangent.
    Vec widest = rod.footprint[0];
    double lowest = widest.z, highest = widest.z;
    for (const Vec& f : rod.footprint) {
        if (std::fabs(f.x) * widest.y - f.y * std::fabs(widest.x) > 0) widest = f;
        lowest = std::min(lowest, f.z);
        highest = std::max(highest, f.z);
    }
    const double widestAngle = std::atan2(std::fabs(widest.x), widest.y);
    if (p.FiSector < 360) {
        const double halfSector = PipeSectorAngle(2, 2, p.FiSector);
        found.Add(FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::SectorEdge,
                  p.RPipe * (widestAngle - halfSector));
    }
    const double start = std::min(p.StartPipeHi, p.EndPipe), end = std::max(p.StartPipeHi, p.EndPipe);
    found.Add(FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::PipeStart, start - lowest);
    found.Add(FitCheck::RodOutsidePipe, FitPart::Waveguide, FitSide::PipeEnd, highest - end);
}

std::string Figure(double millimetres)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, millimetres, std::chars_format::fixed, 2);
    std::string text = error == std::errc{} ? std::string(buffer, end) : std::to_string(millimetres);
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, translate("PartsFit", ","));
    return text;
}

std::string Filled(std::string text, const std::string& figure)
{
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, figure);
    return text;
}

// The parts, plural: every warning holds for both transducers.
std::string PartsName(FitPart part)
{
    switch (part) {
    case FitPart::Waveguide:
        return translate("PartsFit", "Волноводы");
    case FitPart::Base:
        return translate("PartsFit", "Основания волноводов");
    case FitPart::Piezo:
        return translate("PartsFit", "Пьезопластины");
    case FitPart::Bracket:
        return translate("PartsFit", "Ушки скобы");
    case FitPart::Reflector:  // its warnings have sentences of their own
        break;
    }
    return "";
}

std::string HousingSentence(FitSide side)
{
    switch (side) {
    case FitSide::Side:
        return translate("PartsFit", "выступают из корпуса сбоку на %1 мм");
    case FitSide::Top:
        return translate("PartsFit", "выступают из корпуса сверху на %1 мм");
    case FitSide::Bottom:
        return translate("PartsFit", "уходят под корпус, в стенку трубы, на %1 мм");
    case FitSide::Front:
        return translate("PartsFit", "выступают из корпуса спереди (+Z) на %1 мм");
    case FitSide::Back:
        return translate("PartsFit", "выступают из корпуса сзади (−Z) на %1 мм");
    default:
        return "";
    }
}

}  // namespace

FitReport CheckPartsFit(const Parameters& p)
{
    Findings found;
    const TransducerSolids parts = PlaceTransducer(p);
    if (const std::optional<HousingBox> box = Housing(p)) {
        if (parts.rod) CheckRodInHousing(*parts.rod, *box, found);
        if (parts.base) CheckHousing(*parts.base, FitPart::Base, *box, true, found);
        if (parts.piezo) CheckHousing(*parts.piezo, FitPart::Piezo, *box, true, found);
        if (parts.lug) CheckHousing(*parts.lug, FitPart::Bracket, *box, true, found);
    }
    CheckTwin(parts.rod, FitPart::Waveguide, found);
    CheckTwin(parts.base, FitPart::Base, found);
    CheckTwin(parts.piezo, FitPart::Piezo, found);
    CheckHole(p, parts, found);
    if (parts.rod) CheckRodOnPipe(p, *parts.rod, found);
    return {std::move(found.warnings)};
}

bool PartsMayFit(const Parameters& p)
{
    // The base, the piezo element and the rod's far disc (which the rod holds, so what the disc
    // reaches the rod reaches too), by their supports in closed form.
    const Vec dir = ToVec(p.WaveguideDir);
    std::array<CylinderSolid, 3> solids;
    std::size_t count = 0;
    if (p.WDiameter > 0 && p.WLength > 0)
        solids[count++] = CylinderSolid{ToVec(p.ChordPoint) + double(p.WLength) * dir, dir, 0, p.WDiameter / 2.0};
    if (p.WDDiameter > 0 && p.WDLength > 0)
        solids[count++] = CylinderSolid{ToVec(p.WaveguideEnd), dir, p.WDLength, p.WDDiameter / 2.0};
    if (p.PEPDiameter > 0 && p.PEPLength > 0)
        solids[count++] = CylinderSolid{ToVec(p.WaveguideBaseEnd), dir, p.PEPLength, p.PEPDiameter / 2.0};
    const std::optional<HousingBox> box = Housing(p);
    for (std::size_t i = 0; i < count; ++i) {
        const auto support = [&](Vec u) { return Support(solids[i], u); };
        if (2 * support(Negated(AlongX)) > FitSlack) return false;
        if (!box) continue;
        if (box->sides && !box->wide && std::max(support(box->normal0), support(box->normal1)) > FitSlack) return false;
        if (support(AlongZ) - box->front > FitSlack || box->back + support(Negated(AlongZ)) > FitSlack) return false;
    }
    return true;
}

const char* FitCheckKey(FitCheck check)
{
    switch (check) {
    case FitCheck::OutsideHousing:
        return "OutsideHousing";
    case FitCheck::PartsIntersect:
        return "PartsIntersect";
    case FitCheck::HoleNotDrillable:
        return "HoleNotDrillable";
    case FitCheck::RodOutsidePipe:
        return "RodOutsidePipe";
    }
    return "";
}

const char* FitPartKey(FitPart part)
{
    switch (part) {
    case FitPart::Waveguide:
        return "Waveguide";
    case FitPart::Base:
        return "Base";
    case FitPart::Piezo:
        return "Piezo";
    case FitPart::Bracket:
        return "Bracket";
    case FitPart::Reflector:
        return "Reflector";
    }
    return "";
}

const char* FitSideKey(FitSide side)
{
    switch (side) {
    case FitSide::None:
        return "";
    case FitSide::Side:
        return "Side";
    case FitSide::Top:
        return "Top";
    case FitSide::Bottom:
        return "Bottom";
    case FitSide::Front:
        return "Front";
    case FitSide::Back:
        return "Back";
    case FitSide::SectorEdge:
        return "SectorEdge";
    case FitSide::PipeStart:
        return "PipeStart";
    case FitSide::PipeEnd:
        return "PipeEnd";
    case FitSide::Bore:
        return "Bore";
    }
    return "";
}

std::string FitWarningText(FitCheck check, FitPart part, FitSide side, double by)
{
    const std::string figure = Figure(by);
    switch (check) {
    case FitCheck::OutsideHousing:
        return PartsName(part) + " " + Filled(HousingSentence(side), figure);
    case FitCheck::PartsIntersect:
        return Filled(PartsName(part) + " " +
                          translate("PartsFit", "двух преобразователей входят друг в друга на %1 мм"),
                      figure);
    case FitCheck::HoleNotDrillable:
        if (side == FitSide::Bore)
            return Filled(translate("PartsFit",
                                    "Отверстие отражателя не просверлить снаружи: его ось уходит в "
                                    "полость трубы в %1 мм от фокуса"),
                          figure);
        return Filled(part == FitPart::Base
                          ? translate("PartsFit",
                                      "Отверстие отражателя не просверлить: его ось в %1 мм от фокуса "
                                      "проходит через основание волновода")
                          : translate("PartsFit",
                                      "Отверстие отражателя не просверлить: его ось в %1 мм от фокуса "
                                      "проходит через волновод"),
                      figure);
    case FitCheck::RodOutsidePipe:
        switch (side) {
        case FitSide::SectorEdge:
            return Filled(translate("PartsFit", "Волноводы стоят за краем показанного сектора трубы на %1 мм"), figure);
        case FitSide::PipeStart:
            return Filled(translate("PartsFit", "Волноводы стоят перед началом показанной трубы на %1 мм"), figure);
        default:
            return Filled(translate("PartsFit", "Волноводы стоят за концом показанной трубы на %1 мм"), figure);
        }
    }
    return "";
}
