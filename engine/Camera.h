#pragma once
// The camera: the scene turned about and scaled around the view centre (0, ShiftY, ShiftZ),
// looked at from the fixed eye, projected orthographically onto the drawing panel.
#include "model/Params.h"
#include "platform/D3DXMath.h"

// World = T · R · S from the view parameters (rotations in gradians).
d3d::D3DXMATRIX BuildWorldMatrix(const Parameters& params);
// Left-handed look-at from (0, 0, 5) to the origin, y up; fixed for the whole run.
d3d::D3DXMATRIX BuildViewMatrix();
// Orthographic projection over the panel's own size in pixels, near 10000, far -10000.
d3d::D3DXMATRIX BuildProjectionMatrix(float panelWidth, float panelHeight);
