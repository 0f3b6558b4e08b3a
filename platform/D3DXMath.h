#pragma once
// Matrix helpers with the row-vector, left-handed conventions the camera is written in.
#include "D3DTypes.h"

namespace d3d {

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out);
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b);
D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float sx, float sy, float sz);
// Roll about Z first, then pitch about X, then yaw about Y.
D3DXMATRIX* D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* out, float yaw, float pitch, float roll);
D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at, const D3DXVECTOR3* up);
D3DXMATRIX* D3DXMatrixOrthoLH(D3DXMATRIX* out, float w, float h, float zn, float zf);

// Transforms the point (x, y, z, 1) by m; returns x, y, z, w.
struct D3DXVECTOR4 {
    float x = 0, y = 0, z = 0, w = 0;
};
D3DXVECTOR4 TransformPoint(const D3DXMATRIX& m, float x, float y, float z);

}  // namespace d3d
