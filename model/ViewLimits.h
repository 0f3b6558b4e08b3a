#pragma once
// Bounds of the view that mouse navigation keeps and a loaded project is held to.
inline constexpr float MinViewScale = 0.4f;
inline constexpr float MaxViewScale = 100.0f;
inline constexpr float MaxAngle = 200.0f;  // gradians, half a turn either way
// ShiftZ slides the view along the pipe: between its start and its end (EndPipe).
inline constexpr float MinShiftZ = 0.0f;
