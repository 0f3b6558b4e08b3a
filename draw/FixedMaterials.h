#pragma once
// The six fixed materials: colour in the emissive part only, power 1.
#include "platform/D3DTypes.h"

extern d3d::D3DMATERIAL9 MatBlack, MatWhite, MatBlue, MatGrey40, MatGrey70, MatSky;

void FillFixedMaterials();
