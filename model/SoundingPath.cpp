#include "SoundingPath.h"

#include "WallFit.h"

#include <cmath>

namespace {

Vector3 Plus(const Vector3& a, const Vector3& b) { return MakeVector3(a.x + b.x, a.y + b.y, a.z + b.z); }
Vector3 Times(float k, const Vector3& v) { return MakeVector3(k * v.x, k * v.y, k * v.z); }

}  // namespace

SoundingPathScalars CalcSoundingPath(Parameters& p)
{
    const float R = p.RPipe;
    const float L = p.ChordLength;
    const float M = p.MDistance;
    const float F = p.ShiftFocus;
    SoundingPathScalars s;

    p.FocusPoint = MakeVector3(0.0f, F, 0.0f);

    const float h = L / 2.0f;
    float yc;
    if (R >= h) {
        yc = std::sqrt(R * R - h * h);
        p.PathValid = 1;
    } else {
        // The chord does not fit: its end is raised to the top of the pipe.
        yc = R;
        p.PathValid = 0;
        s.ChordTooLong = true;
    }
    s.HalfChord = h;
    s.ChordHeight = yc;

    p.ChordPoint = MakeVector3(h, yc, M);

    const float normalX = h / R;
    const float normalY = yc / R;
    if (std::isfinite(normalX) && std::isfinite(normalY)) {
        p.PipeNormal = Normalize(MakeVector3(normalX, normalY, 0.0f));
    } else {
        // A pipe of no diameter has no surface to refract at. Keep the direction the normal takes
        // as the radius shrinks to nothing: along the chord point from the axis, or up (+Y) when
        // the chord point sits on the axis.
        const Vector3 radial = Normalize(MakeVector3(h, yc, 0.0f));
        p.PipeNormal = radial == Vector3{} ? MakeVector3(0.0f, 1.0f, 0.0f) : radial;
        p.PathValid = 0;
        s.NoPipeDiameter = true;
    }

    p.RayDir = Normalize(MakeVector3(h, yc - F, M));
    p.ReflectorPoint = p.FocusPoint;
    p.ReflectorDir = Normalize(MakeVector3(0.0f, yc - F, M));
    p.IncidenceNormal = Normalize(CrossProduct(p.PipeNormal, p.RayDir));
    p.PipeTangent = Normalize(CrossProduct(p.PipeNormal, p.IncidenceNormal));

    float cosI = DotProduct(p.PipeNormal, p.RayDir);
    s.SignedCosIncidence = cosI;
    if (cosI < 0.0f) {  // the ray meets the surface from outside
        p.PathValid = 0;
        s.RayFromOutside = true;
    }
    cosI = std::fabs(cosI);
    // A ray along the normal can give cos I a unit in the last place above 1.
    const float sinI = std::sqrt(std::fmax(0.0f, 1.0f - cosI * cosI));
    s.CosIncidence = cosI;
    s.SinIncidence = sinI;

    const float pipeSpeed = p.SoundingCase == 0 ? p.CTPipe : p.CLPipe;
    const float waveguideSpeed = p.CLWSpeed;
    s.PipeSpeed = pipeSpeed;
    s.WaveguideSpeed = waveguideSpeed;
    float sinW = sinI * waveguideSpeed / pipeSpeed;
    if (sinW > 1.0f) {
        // No refracted wave: the waveguide lies along the surface.
        sinW = 1.0f;
        p.PathValid = 0;
        s.NoRefractedWave = true;
    }
    // In case T the rod's wave also sends a longitudinal wave into the wall unless W is past the
    // first critical angle (sin W · c_L / c_w ≥ 1): a second echo at another angle and time.
    if (p.SoundingCase == 0 && !s.NoRefractedWave && sinW * p.CLPipe < waveguideSpeed) {
        p.PathValid = 0;
        s.SecondModeEnters = true;
    }
    const float cosW = std::sqrt(1.0f - sinW * sinW);
    s.SinRefraction = sinW;
    s.CosRefraction = cosW;

    const Vector3& n = p.PipeNormal;
    const Vector3& t = p.PipeTangent;
    p.WaveguideDir = Normalize(MakeVector3(cosW * n.x - sinW * t.x, cosW * n.y - sinW * t.y, cosW * n.z - sinW * t.z));
    p.WaveguideSide = Normalize(CrossProduct(p.WaveguideDir, p.IncidenceNormal));

    p.WaveguideEnd = Plus(p.ChordPoint, Times(p.WLength, p.WaveguideDir));
    p.WaveguideBaseEnd = Plus(p.WaveguideEnd, Times(p.WDLength, p.WaveguideDir));
    p.PiezoEnd = Plus(p.WaveguideBaseEnd, Times(p.PEPLength, p.WaveguideDir));

    p.BracketOrigin = p.WaveguideEnd;
    p.BracketAxis = p.WaveguideDir;
    p.BracketSide = Normalize(CrossProduct(MakeVector3(0.0f, 0.0f, 1.0f), p.WaveguideDir));
    p.BracketUp = Normalize(CrossProduct(p.WaveguideDir, p.BracketSide));
    p.BracketEarEnd = Plus(p.BracketOrigin, Times(p.ScLength, p.BracketUp));

    // A wall as thick as the radius leaves no bore: a negative inner radius would put every
    // point "in the wall" below.
    if (R > 0 && p.RPipeIn <= 0) {
        p.PathValid = 0;
        s.WallNotThinnerThanRadius = true;
    }

    // Sound reaches the reflector only through metal: a focus off the wall, a ray through the
    // bore or a hole breaking out of the wall leave no usable path, refracted or not.
    const WallFit fit = FitInWall(p);
    s.FocusOutsideWall = fit.FocusOutsideWall;
    s.RayLeavesWall = fit.RayLeavesWall;
    s.ReflectorOutsideWall = fit.ReflectorOutsideWall;
    if (fit.FocusOutsideWall || fit.RayLeavesWall || fit.ReflectorOutsideWall) p.PathValid = 0;
    p.PathScalars = s;
    return s;
}

void CalcSoundingPath() { CalcSoundingPath(Params); }

RecommendedGeometry RecommendedChordAndShift(float rPipe, float rPipeIn)
{
    const float d = (rPipe + rPipeIn) / 2.0f;
    const float underRoot = rPipe * rPipe - d * d;
    RecommendedGeometry result;
    result.ShiftFocus = d;
    if (underRoot >= 0.0f) result.ChordLength = 2.0f * std::sqrt(underRoot);
    return result;
}
