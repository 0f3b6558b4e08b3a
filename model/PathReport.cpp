#include "PathReport.h"

#include "Acoustics.h"
#include "SoundingPath.h"
#include "Translate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Angle between two directions, from the sine and cosine together so that it stays accurate near
// 0 and 180 degrees.
double AngleBetween(const Vector3& a, const Vector3& b)
{
    const double cx = double(a.y) * b.z - double(a.z) * b.y;
    const double cy = double(a.z) * b.x - double(a.x) * b.z;
    const double cz = double(a.x) * b.y - double(a.y) * b.x;
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    return Degrees(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot));
}

double Distance(const Vector3& a, const Vector3& b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}

// Microseconds for `length` millimetres at `speed` metres per second.
std::optional<double> TravelTime(double length, double speed)
{
    if (!(speed > 0)) return std::nullopt;
    return length / speed * 1000.0;
}

}  // namespace

std::string PathFaultText(PathFault fault)
{
    switch (fault) {
    case PathFault::NoPipeDiameter:
        return translate("PathReport", "Диаметр трубы равен нулю");
    case PathFault::WallNotThinnerThanRadius:
        return translate("PathReport", "Стенка не тоньше радиуса трубы");
    case PathFault::ChordTooLong:
        return translate("PathReport", "Хорда длиннее наружного диаметра трубы");
    case PathFault::FocusOutsideWall:
        return translate("PathReport", "Фокус лежит вне стенки трубы");
    case PathFault::RayFromOutside:
        return translate("PathReport", "Луч из фокуса подходит к поверхности трубы снаружи");
    case PathFault::RayLeavesWall:
        return translate("PathReport", "Луч от фокуса до конца хорды выходит из стенки во внутреннюю полость трубы");
    case PathFault::NoRefractedWave:
        return translate("PathReport", "Нет преломленной волны: угол падения больше критического");
    case PathFault::ReflectorOutsideWall:
        return translate("PathReport", "Отверстие отражателя не помещается в стенке трубы");
    case PathFault::SecondModeEnters:
        return translate("PathReport", "В трубу входит и продольная волна: два эха");
    }
    return "";
}

const char* PathFaultKey(PathFault fault)
{
    switch (fault) {
    case PathFault::NoPipeDiameter:
        return "NoPipeDiameter";
    case PathFault::WallNotThinnerThanRadius:
        return "WallNotThinnerThanRadius";
    case PathFault::ChordTooLong:
        return "ChordTooLong";
    case PathFault::FocusOutsideWall:
        return "FocusOutsideWall";
    case PathFault::RayFromOutside:
        return "RayFromOutside";
    case PathFault::RayLeavesWall:
        return "RayLeavesWall";
    case PathFault::NoRefractedWave:
        return "NoRefractedWave";
    case PathFault::ReflectorOutsideWall:
        return "ReflectorOutsideWall";
    case PathFault::SecondModeEnters:
        return "SecondModeEnters";
    }
    return "";
}

PathReport MakePathReport(const Parameters& p, bool checkFit)
{
    const SoundingPathScalars& s = p.PathScalars;
    PathReport r;

    r.PathValid = p.PathValid != 0;
    const std::pair<bool, PathFault> reasons[] = {
        {s.NoPipeDiameter, PathFault::NoPipeDiameter},
        {s.WallNotThinnerThanRadius, PathFault::WallNotThinnerThanRadius},
        {s.ChordTooLong, PathFault::ChordTooLong},
        {s.FocusOutsideWall, PathFault::FocusOutsideWall},
        {s.RayFromOutside, PathFault::RayFromOutside},
        {s.RayLeavesWall, PathFault::RayLeavesWall},
        {s.NoRefractedWave, PathFault::NoRefractedWave},
        {s.ReflectorOutsideWall, PathFault::ReflectorOutsideWall},
        {s.SecondModeEnters, PathFault::SecondModeEnters},
    };
    for (const auto& [holds, fault] : reasons)
        if (holds) r.Faults.push_back(fault);

    r.IncidenceAngle = Degrees(std::acos(std::clamp(double(s.CosIncidence), -1.0, 1.0)));
    r.RefractionAngle = Degrees(std::asin(std::clamp(double(s.SinRefraction), -1.0, 1.0)));
    r.TransverseCase = p.SoundingCase == 0;
    r.PipeSpeed = s.PipeSpeed;
    r.WaveguideSpeed = s.WaveguideSpeed;
    if (s.PipeSpeed > 0 && s.PipeSpeed < s.WaveguideSpeed) {
        r.CriticalAngle = Degrees(std::asin(double(s.PipeSpeed) / s.WaveguideSpeed));
        r.CriticalMargin = *r.CriticalAngle - r.IncidenceAngle;
    }

    r.FocusPoint = p.FocusPoint;
    r.ChordPoint = p.ChordPoint;
    r.WaveguideEnd = p.WaveguideEnd;
    r.WaveguideBaseEnd = p.WaveguideBaseEnd;
    r.PiezoEnd = p.PiezoEnd;
    r.BracketEarEnd = p.BracketEarEnd;
    r.RayDir = p.RayDir;
    r.PipeNormal = p.PipeNormal;
    r.WaveguideDir = p.WaveguideDir;

    const Vector3& w = p.WaveguideDir;
    r.WaveguideToPipeAxis = Degrees(std::atan2(std::hypot(double(w.x), double(w.y)), std::fabs(double(w.z))));
    r.WaveguideToPipeNormal = AngleBetween(p.WaveguideDir, p.PipeNormal);
    r.RayLength = Distance(p.FocusPoint, p.ChordPoint);
    const double piezoX = (double(p.WaveguideBaseEnd.x) + p.PiezoEnd.x) / 2;
    const double piezoY = (double(p.WaveguideBaseEnd.y) + p.PiezoEnd.y) / 2;
    r.PiezoTwinDistance = 2 * std::fabs(piezoX);
    r.PiezoHeight = std::hypot(piezoX, piezoY) - p.RPipe;

    r.InnerRadius = p.RPipeIn;
    r.OuterRadius = p.RPipe;
    r.ChordHeight = s.ChordHeight;
    if (p.RPipe > 0) r.ChordHeightShare = double(s.ChordHeight) / p.RPipe;
    r.Wall = FitInWall(p);
    if (r.Wall.RayLeavesWall) {
        r.RayIntrusionDepth = r.InnerRadius - r.Wall.RayClosestRadius;
        r.RayIntrusionAt = r.Wall.RayClosestAt;
    }

    r.WallTime = TravelTime(r.Wall.RayInWall, s.PipeSpeed);
    r.RodTime = TravelTime(p.WLength, s.WaveguideSpeed);
    r.BaseTime = TravelTime(p.WDLength, s.WaveguideSpeed);
    if (r.WallTime && r.RodTime && r.BaseTime) r.RoundTripTime = 2 * (*r.WallTime + *r.RodTime + *r.BaseTime);

    r.ChordLength = p.ChordLength;
    r.ShiftFocus = p.ShiftFocus;
    const RecommendedGeometry recommended = RecommendedChordAndShift(p.RPipe, p.RPipeIn);
    if (recommended.ChordLength) r.RecommendedChordLength = *recommended.ChordLength;
    r.RecommendedShiftFocus = recommended.ShiftFocus;
    r.Sound = MakeDesignAcoustics(p);
    if (checkFit) r.Fit = CheckPartsFit(p);
    return r;
}
