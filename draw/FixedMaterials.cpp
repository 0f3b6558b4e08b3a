#include "FixedMaterials.h"

d3d::D3DMATERIAL9 MatBlack, MatWhite, MatBlue, MatGrey40, MatGrey70, MatSky;

static d3d::D3DMATERIAL9 EmissiveOnly(float r, float g, float b)
{
    d3d::D3DMATERIAL9 m{};
    m.Emissive = {r, g, b, 0.0f};
    m.Power = 1.0f;
    return m;
}

void FillFixedMaterials()
{
    MatBlack = EmissiveOnly(0, 0, 0);
    MatWhite = EmissiveOnly(1, 1, 1);
    MatBlue = EmissiveOnly(0, 0, 1);
    MatGrey40 = EmissiveOnly(0.4f, 0.4f, 0.4f);
    MatGrey70 = EmissiveOnly(0.7f, 0.7f, 0.7f);
    MatSky = EmissiveOnly(0, 0.9f, 1);
}
