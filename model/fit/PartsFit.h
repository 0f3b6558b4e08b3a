#pragma once
// Whether the transducer's parts fit together: each rod, base, piezo element and bracket lug in
// the housing, the two transducers clear of each other, the reflector's hole drillable from
// outside, each rod standing on the pipe wall that is drawn. These are warnings about the
// construction; they never make the sounding path invalid.
//
// Worked on the solids the drawing and the STEP export build (model/fit/FitSolids.h), in double
// precision from the store's single-precision points. Precision: extremes along a direction
// are exact; those across a turn (the housing's outer face, the pipe wall under it) are found
// to 10⁻⁶ mm; the rod's footprint on the pipe is sampled, to about 10⁻³ mm. A part that touches
// a surface to within FitSlack fits.
//
// The design is mirror-symmetric in x = 0 and so are the housing and the pipe's sector, so
// every warning of the +X transducer holds for its twin as well; each is reported once.
// Any collision of a part of one transducer with a part of the other means some part crosses
// x = 0 (each transducer's parts form one connected body starting at its chord end, x ≥ 0),
// and there it meets its own twin: the check of each part against its twin finds them all.
#include "model/Params.h"

#include <string>
#include <vector>

constexpr double FitSlack = 1e-3;  // mm

enum class FitCheck {
    OutsideHousing,  // a part sticks out of the housing
    PartsIntersect,  // a part of one transducer runs into its twin
    HoleNotDrillable,  // the reflector's hole cannot be drilled from outside
    RodOutsidePipe,  // a rod stands where the drawn pipe has no wall
};

enum class FitPart {
    Waveguide,  // the rod
    Base,  // the waveguide's base
    Piezo,  // the piezo element
    Bracket,  // the bracket's lug
    Reflector,  // the reflector's hole
};

enum class FitSide {
    None,
    Side,  // OutsideHousing: across the arc, beyond a side face
    Top,  // above the outer face
    Bottom,  // below the inner face: into the pipe wall
    Front,  // beyond the face at UZShift (+Z)
    Back,  // beyond the face at UZShift − ULength (−Z)
    SectorEdge,  // RodOutsidePipe: beyond the edge of the drawn sector (FiSector)
    PipeStart,  // before the drawn pipe's start (StartPipeHi)
    PipeEnd,  // beyond its end (EndPipe)
    Bore,  // HoleNotDrillable: the drilling axis runs into the bore
};

struct FitWarning {
    FitCheck Check = FitCheck::OutsideHousing;
    // The part concerned. PartsIntersect: the part that meets its twin; HoleNotDrillable: the
    // part in the drill's way, or Reflector when the axis runs into the bore.
    FitPart Part = FitPart::Waveguide;
    FitSide Side = FitSide::None;
    // Millimetres. OutsideHousing, RodOutsidePipe: how far the part sticks out past the face or
    // edge (the sector edge: along the outer surface); PartsIntersect: the overlap of the part and
    // its twin across x = 0; HoleNotDrillable: from the focus along the drilling axis to where
    // it meets the part or the bore.
    double By = 0;
    std::string Text;  // the sentence shown, in the program's language

    bool operator==(const FitWarning&) const = default;
};

struct FitReport {
    std::vector<FitWarning> Warnings;  // by check, then part, then side

    bool Fits() const { return Warnings.empty(); }
    bool operator==(const FitReport&) const = default;
};

// The checks on `store` after a sounding path calculation (CalcSoundingPath). Takes a few
// microseconds: the design solver calls it for every design it tries.
FitReport CheckPartsFit(const Parameters& store);

// A quick test for a search that tries many designs: false when the base, the piezo element or
// the rod surely sticks out of a side, the front or the back of the housing or into its twin,
// as CheckPartsFit would report; true says nothing. A few dot products, no search.
bool PartsMayFit(const Parameters& store);

// Stable names for files: "OutsideHousing", "Waveguide", "Front", ...; FitSide::None has "".
const char* FitCheckKey(FitCheck check);
const char* FitPartKey(FitPart part);
const char* FitSideKey(FitSide side);

// The sentence of a warning, in the program's language, the figure with its decimal mark.
std::string FitWarningText(FitCheck check, FitPart part, FitSide side, double by);
