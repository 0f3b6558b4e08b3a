#include "PresetViews.h"

#include "PartDimensions.h"
#include "Translate.h"
#include "ViewLimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const PresetView Views[] = {
    {"top", TRANSLATE_LATER("PresetViews", "Сверху"), "BitBtn1", 0, 100, 0},
    {"bottom", TRANSLATE_LATER("PresetViews", "Снизу"), "BitBtn2", 0, -100, 0},
    {"right", TRANSLATE_LATER("PresetViews", "Справа"), "BitBtn3", 100, 0, 0},
    {"left", TRANSLATE_LATER("PresetViews", "Слева"), "BitBtn4", -100, 0, 0},
    {"front", TRANSLATE_LATER("PresetViews", "Спереди"), "BitBtn5", 0, 0, 0},
    {"back", TRANSLATE_LATER("PresetViews", "Сзади"), "BitBtn6", 200, 0, 0},
    {"trimetric", TRANSLATE_LATER("PresetViews", "Триметрия"), "BitBtn7", -50, 30, 0},
};

}  // namespace

std::span<const PresetView> PresetViews() { return Views; }

void ApplyPresetView(const PresetView& view, Parameters& p, int panelWidth, int panelHeight)
{
    p.RotX = view.rotX;
    p.RotY = view.rotY;
    p.RotZ = view.rotZ;
    FitViewToModel(p, panelWidth, panelHeight);
}

namespace {

constexpr double GradiansToRadians = 3.14159265358979323846 / 200.0;

struct Turned {
    double x, y, z;
};

// The point turned as the camera turns the world: the world's rows are multiplied by the
// rotation about Z (roll), then about X (pitch), then about Y (yaw), each by minus the store's
// angle.
Turned Turn(const Parameters& p, double x, double y, double z)
{
    const double yaw = -p.RotX * GradiansToRadians, pitch = -p.RotY * GradiansToRadians,
                 roll = -p.RotZ * GradiansToRadians;
    const double cr = std::cos(roll), sr = std::sin(roll);
    double x1 = x * cr - y * sr, y1 = x * sr + y * cr, z1 = z;
    const double cp = std::cos(pitch), sp = std::sin(pitch);
    const double y2 = y1 * cp - z1 * sp, z2 = y1 * sp + z1 * cp;
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    const double x3 = x1 * cy + z2 * sy, z3 = -x1 * sy + z2 * cy;
    return {x3, y2, z3};
}

// The camera (engine/Camera.cpp) shifts by (0, -ShiftY, -ShiftZ), turns, scales and looks from
// +Z: a point's place on the panel is its turned x (mirrored) and y times the scale.

// The points that outline the model: both transducers, the housing's box, the connectors, the
// bracket's lugs, the focus.
std::vector<Vector3> ModelOutline(const Parameters& p)
{
    std::vector<Vector3> points;
    const auto both = [&](const Vector3& v) {
        points.push_back(v);
        points.push_back(Vector3{-v.x, v.y, v.z});
    };
    // The parts' axes, widened by their largest radius across.
    const float radius = std::max({p.WDiameter, p.WDDiameter, p.PEPDiameter}) / 2;
    for (const Vector3& axis : {p.ChordPoint, p.WaveguideEnd, p.WaveguideBaseEnd, p.PiezoEnd, p.BracketEarEnd})
        for (const Vector3& d : {Vector3{radius, 0, 0}, Vector3{-radius, 0, 0}, Vector3{0, radius, 0},
                                 Vector3{0, -radius, 0}, Vector3{0, 0, radius}, Vector3{0, 0, -radius}})
            both(Vector3{axis.x + d.x, axis.y + d.y, axis.z + d.z});
    points.push_back(p.FocusPoint);
    constexpr int ArcSteps = 8;
    for (int step = 0; step <= ArcSteps; ++step) {
        const float a = HousingAngle(p, step, ArcSteps);
        for (const float r : {HousingInnerRadius(p), HousingOuterRadius(p)})
            for (const float z : {HousingBackZ(p), HousingFrontZ(p)})
                points.push_back(Vector3{r * std::cos(a), r * std::sin(a), z});
    }
    for (int index = 0; index < 2; ++index) {
        const Vector3 base = LemoBasePoint(p, index);
        points.push_back(base);
        points.push_back(Vector3{base.x, base.y, base.z - Lemo::PinEnd});
    }
    std::erase_if(points,
                  [](const Vector3& v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); });
    return points;
}

}  // namespace

void FitViewToModel(Parameters& p, int panelWidth, int panelHeight)
{
    const std::vector<Vector3> points = ModelOutline(p);
    if (points.empty() || panelWidth < 1 || panelHeight < 1) return;
    const double halfWidth = 0.9 * panelWidth / 2, halfHeight = 0.9 * panelHeight / 2;
    // The room the model needs at one millimetre a pixel, as a share of the panel's half, with
    // the view slid to shiftZ: the farthest point across or up, whichever is tighter.
    const auto need = [&](double shiftZ) {
        double most = 0;
        for (const Vector3& v : points) {
            const Turned t = Turn(p, v.x, v.y - p.ShiftY, v.z - shiftZ);
            most = std::max({most, std::fabs(t.x) / halfWidth, std::fabs(t.y) / halfHeight});
        }
        return most;
    };
    // The room needed is the largest of distances that each change linearly with the slide: one
    // valley, found by golden sections to a hundredth of a millimetre.
    const double endPipe = std::max(double(MinShiftZ), double(p.EndPipe));
    double lo = MinShiftZ, hi = endPipe;
    constexpr double Golden = 0.6180339887498949;
    double c = hi - Golden * (hi - lo), d = lo + Golden * (hi - lo);
    double fc = need(c), fd = need(d);
    while (hi - lo > 0.01) {
        if (fc < fd) {
            hi = d, d = c, fd = fc;
            c = hi - Golden * (hi - lo), fc = need(c);
        } else {
            lo = c, c = d, fc = fd;
            d = lo + Golden * (hi - lo), fd = need(d);
        }
    }
    const double shiftZ = std::clamp((lo + hi) / 2, double(MinShiftZ), endPipe);
    const double room = need(shiftZ);
    p.ShiftZ = float(shiftZ);
    if (room > 0) p.ViewScale = float(std::clamp(1.0 / room, double(MinViewScale), double(MaxViewScale)));
}
