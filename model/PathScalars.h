#pragma once
// The scalar intermediates of one sounding path run, for callers that need more than the stored
// points: the angles' sines and cosines, the pipe speed chosen by the sounding case, and each
// reason the path came out invalid or unusable.

struct SoundingPathScalars {
    float HalfChord = 0;  // h
    float ChordHeight = 0;  // y_c
    float SignedCosIncidence = 0;  // cos I before its absolute value is taken
    float CosIncidence = 0;
    float SinIncidence = 0;
    float SinRefraction = 0;  // sin W, after the clamp at 1
    float CosRefraction = 0;
    float PipeSpeed = 0;  // c_p: transverse in case T, longitudinal otherwise
    float WaveguideSpeed = 0;  // c_w

    // Every reason that holds; the path is valid when none does.
    bool ChordTooLong = false;  // half the chord exceeds the pipe's radius
    bool NoPipeDiameter = false;  // a pipe of no diameter has no surface normal
    bool WallNotThinnerThanRadius = false;  // the wall leaves no bore: its inner radius is 0 or less
    bool RayFromOutside = false;  // the ray meets the surface from outside (cos I < 0)
    bool NoRefractedWave = false;  // sin W would exceed 1: beyond the critical angle
    bool FocusOutsideWall = false;  // the focus lies in the bore or outside the pipe
    bool RayLeavesWall = false;  // the ray from the focus crosses the inner surface
    bool ReflectorOutsideWall = false;  // the reflector's hole breaks out of the wall
    bool SecondModeEnters = false;  // case T: a longitudinal wave enters the wall beside the shear wave
};
