#pragma once
// The sounding path: from the focus to the chord end on the outer pipe surface, refracted into the
// waveguide, and the points and directions of every transducer part derived from it.
#include "Params.h"

#include <optional>

// The scalar intermediates of one run, for callers that need more than the stored points
// (the signed cosine tells a ray that meets the surface from outside).
struct SoundingPathScalars {
    float HalfChord = 0;          // h
    float ChordHeight = 0;        // y_c
    float SignedCosIncidence = 0; // cos I before its absolute value is taken
    float CosIncidence = 0;
    float SinIncidence = 0;
    float SinRefraction = 0; // sin W, after the clamp at 1
    float CosRefraction = 0;
};

// Reads the geometry from `store` and writes `PathValid` and every computed point and direction
// back into it, whatever the geometry; every value is a 32-bit float.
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
