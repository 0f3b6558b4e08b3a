#pragma once
// The sounding path as numbers for an engineer: the angles and speeds of the refraction, the
// critical angle, every reason the path fails, the points and directions that place the parts
// and figures derived from them. Made from the store after a calculation, so every window,
// file and command line shows the same figures.
#include "Params.h"

#include <optional>
#include <vector>

// Why a path has no refracted wave into the waveguide; root causes first.
enum class PathFault {
    NoPipeDiameter,  // the pipe's diameter is 0
    ChordTooLong,    // the chord is longer than the pipe's outer diameter
    RayFromOutside,  // the ray from the focus meets the pipe surface from outside
    NoRefractedWave, // the incidence is beyond the critical angle
};

// The Russian sentence shown to the user, and a stable name for files.
const char* PathFaultText(PathFault fault);
const char* PathFaultKey(PathFault fault);

struct PathReport {
    bool PathValid = true;
    std::vector<PathFault> Faults; // every reason that holds, in the order of PathFault

    // Refraction: angles in degrees from the normal, speeds in metres per second.
    double IncidenceAngle = 0;  // I, from the calculation's |cos I|
    double RefractionAngle = 0; // W, from the calculation's sin W (90 when there is no refracted wave)
    bool TransverseCase = true; // sounding case T (transverse waves in the pipe), else case L
    double PipeSpeed = 0;       // the pipe speed the case chose
    double WaveguideSpeed = 0;
    // Exists only when the pipe speed is below the waveguide speed; the margin is the critical
    // angle less I, negative beyond it.
    std::optional<double> CriticalAngle;
    std::optional<double> CriticalMargin;

    // The transducer at the +X end of the chord, in the scene's frame: points in millimetres,
    // unit directions.
    Vector3 FocusPoint, ChordPoint, WaveguideEnd, WaveguideBaseEnd, PiezoEnd, BracketEarEnd;
    Vector3 RayDir, PipeNormal, WaveguideDir;

    // Derived figures, degrees and millimetres. The piezo element is taken at the centre of its
    // plate, half way between the waveguide base's end and `PiezoEnd`.
    double WaveguideToPipeAxis = 0;   // between the waveguide's axis and the pipe's axis, 0..90
    double WaveguideToPipeNormal = 0; // between WaveguideDir and PipeNormal, 0..180
    double RayLength = 0;             // from the focus to the chord point
    double PiezoTwinDistance = 0;     // between the piezo element and its mirror image in x = 0
    double PiezoHeight = 0;           // above the outer pipe surface, negative inside it

    bool operator==(const PathReport&) const = default;
};

// The report of the last sounding path calculation on `store`.
PathReport MakePathReport(const Parameters& store);
