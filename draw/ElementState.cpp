#include "ElementState.h"

using namespace d3d;

void SetElementAlpha(Device* device, Alpha alpha)
{
    const auto a = static_cast<uint32_t>(alpha);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_BLENDFACTOR, D3DCOLOR_ARGB(a, a, a, a));
}

void SetTextureSwitch(Device* device, Flag textureView, const TextureRef& texture)
{
    device->SetTexture(0, textureView ? texture.get() : nullptr);
}
