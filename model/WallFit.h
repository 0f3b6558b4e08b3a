#pragma once
// How the sound's way through the pipe wall sits in it: the focus, the straight ray from the
// focus to the chord point and the reflector's hole, each against the wall's two radii. Worked
// in the pipe's cross-section (the pipe is a cylinder along Z), in double precision from the
// calculated points.
#include "Params.h"

#include <optional>

struct WallFit {
    double FocusRadius = 0;  // the focus's distance from the pipe axis

    // The ray from the focus to the chord point: its least distance from the axis and how far
    // from the focus, along the ray, it comes closest.
    double RayClosestRadius = 0;
    double RayClosestAt = 0;
    double RayInWall = 0;  // the length of the ray that runs inside the wall
    // From the chord point back along the ray to where that line leaves the wall; none when
    // the chord point is not on the wall or the line runs along the pipe and never leaves it.
    std::optional<double> WallAlongRay;

    // The reflector's hole as drawn: its nearest and farthest distance from the axis; none for
    // a reflector kind without one.
    std::optional<double> ReflectorInnerRadius, ReflectorOuterRadius;

    bool FocusOutsideWall = false;
    bool RayLeavesWall = false;
    bool ReflectorOutsideWall = false;

    bool operator==(const WallFit&) const = default;
};

// Slack on every comparison with a radius: the points are single precision, and a design that
// touches a surface to within a micrometre is taken as fitting.
constexpr double WallFitSlack = 1e-3;

// Reads `RPipe`, `RPipeIn`, `FocusPoint`, `ChordPoint`, `ReflectorPoint`, `ReflectorDir`,
// `ReflectorKind`, `ReflDiameter` and `ReflLength` after a sounding path calculation.
WallFit FitInWall(const Parameters& store);
