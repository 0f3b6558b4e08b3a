#pragma once
// The sounding path as numbers for an engineer: the angles and speeds of the refraction, the
// critical angle, every reason the path fails, the points and directions that place the parts
// and figures derived from them. Made from the store after a calculation, so every window,
// file and command line shows the same figures.
#include "Acoustics.h"
#include "Params.h"
#include "WallFit.h"

#include "model/fit/PartsFit.h"

#include <optional>
#include <string>
#include <vector>

// Why a path has no refracted wave into the waveguide or cannot carry sound through the wall;
// root causes first.
enum class PathFault {
    NoPipeDiameter,  // the pipe's diameter is 0
    WallNotThinnerThanRadius,  // the wall is as thick as the pipe's radius or thicker: no bore
    ChordTooLong,  // the chord is longer than the pipe's outer diameter
    FocusOutsideWall,  // the focus is nearer the axis than the inner surface or beyond the outer
    RayFromOutside,  // the ray from the focus meets the pipe surface from outside
    RayLeavesWall,  // the ray from the focus to the chord point passes through the bore
    NoRefractedWave,  // the incidence is beyond the critical angle
    ReflectorOutsideWall,  // the reflector's hole does not fit in the wall
    SecondModeEnters,  // case T: a longitudinal wave enters the wall beside the shear wave
};

// The sentence shown to the user, in the program's language, and a stable name for files.
std::string PathFaultText(PathFault fault);
const char* PathFaultKey(PathFault fault);

struct PathReport {
    bool PathValid = true;
    std::vector<PathFault> Faults;  // every reason that holds, in the order of PathFault

    // Refraction: angles in degrees from the normal, speeds in metres per second.
    double IncidenceAngle = 0;  // I, from the calculation's |cos I|
    double RefractionAngle = 0;  // W, from the calculation's sin W (90 when there is no refracted wave)
    bool TransverseCase = true;  // sounding case T (transverse waves in the pipe), else case L
    double PipeSpeed = 0;  // the pipe speed the case chose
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
    double WaveguideToPipeAxis = 0;  // between the waveguide's axis and the pipe's axis, 0..90
    double WaveguideToPipeNormal = 0;  // between WaveguideDir and PipeNormal, 0..180
    double RayLength = 0;  // from the focus to the chord point
    double PiezoTwinDistance = 0;  // between the piezo element and its mirror image in x = 0
    double PiezoHeight = 0;  // above the outer pipe surface, negative inside it

    // The wall, millimetres: its radii, the chord's distance from the axis and its share of
    // the outer radius, and how the focus, the ray and the reflector's hole lie in it.
    double InnerRadius = 0, OuterRadius = 0;
    double ChordHeight = 0;
    std::optional<double> ChordHeightShare;  // none on a pipe of no diameter
    WallFit Wall;
    // How far the ray runs into the bore past the inner surface, and where along the ray from
    // the focus; only while it does.
    std::optional<double> RayIntrusionDepth, RayIntrusionAt;

    // The sound's travel times in microseconds, each length at its speed: the ray inside the
    // wall at the pipe speed, the rod and the base at the waveguide speed, and the round trip
    // from one piezo element to the reflector and on to its mirror twin. None at a speed of 0.
    std::optional<double> WallTime, RodTime, BaseTime, RoundTripTime;

    // The chord and focus entered and those the project editor recommends (RecommendedChordAndShift).
    double ChordLength = 0, ShiftFocus = 0;
    std::optional<double> RecommendedChordLength;
    double RecommendedShiftFocus = 0;

    // Which waves enter the pipe, the energy through the boundary and the beam.
    DesignAcoustics Sound;

    // Whether the parts fit together: warnings that leave the path valid.
    FitReport Fit;

    bool operator==(const PathReport&) const = default;
};

// The report of the last sounding path calculation on `store`. Without checkFit the parts' fit
// is left out (Fit stays empty): a search that tries thousands of designs asks it last, of the
// few it keeps.
PathReport MakePathReport(const Parameters& store, bool checkFit = true);
