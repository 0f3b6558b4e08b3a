#pragma once
// The sounding path: from the focus to the chord end on the outer pipe surface, refracted into the
// waveguide, and the points and directions of every transducer part derived from it.
#include "Params.h"
#include "PathScalars.h"

#include <optional>

// Reads the geometry from `store` and writes `PathValid`, every computed point and direction and
// `PathScalars` back into it, whatever the geometry; every value is a 32-bit float. `PathValid`
// is false also when the path does not fit in the pipe wall (FitInWall).
SoundingPathScalars CalcSoundingPath(Parameters& store);

// The same on the process-wide store.
void CalcSoundingPath();

// What the project editor recommends for a pipe: a chord through the middle of the wall and the
// focus at that height. The chord is absent when the middle of the wall lies outside the outer
// circle (a wall thicker than twice the diameter), where it has no real length.
struct RecommendedGeometry {
    std::optional<float> ChordLength;
    float ShiftFocus = 0;
};
RecommendedGeometry RecommendedChordAndShift(float rPipe, float rPipeIn);
