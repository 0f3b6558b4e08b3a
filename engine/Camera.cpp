#include "Camera.h"

#include <algorithm>

using namespace d3d;

namespace {
constexpr float GradiansToRadians = 3.14159265358979f / 200.0f;
}

D3DXMATRIX BuildWorldMatrix(const Parameters& p)
{
    D3DXMATRIX world, t, r, s;
    D3DXMatrixIdentity(&world);
    D3DXMatrixTranslation(&t, 0.0f, -p.ShiftY, -p.ShiftZ);
    D3DXMatrixRotationYawPitchRoll(&r, -p.RotX * GradiansToRadians, -p.RotY * GradiansToRadians,
                                   -p.RotZ * GradiansToRadians);
    D3DXMatrixScaling(&s, p.ViewScale, p.ViewScale, p.ViewScale);
    D3DXMatrixMultiply(&world, &world, &t);
    D3DXMatrixMultiply(&world, &world, &r);
    D3DXMatrixMultiply(&world, &world, &s);
    return world;
}

D3DXMATRIX BuildViewMatrix()
{
    const D3DXVECTOR3 eye{0, 0, 5}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    return view;
}

D3DXMATRIX BuildProjectionMatrix(float panelWidth, float panelHeight)
{
    // A panel squeezed to nothing still gets a valid projection.
    D3DXMATRIX proj;
    D3DXMatrixOrthoLH(&proj, std::max(panelWidth, 1.0f), std::max(panelHeight, 1.0f), 10000.0f, -10000.0f);
    return proj;
}
