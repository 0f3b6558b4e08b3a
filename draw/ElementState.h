#pragma once
// The per-element render state that translucent, textured elements set before they draw.
#include "model/Params.h"
#include "platform/Device.h"

// Blending on, with the element's opacity as the blend factor in all four channels.
void SetElementAlpha(d3d::Device* device, Alpha alpha);

// Stage 0 gets the element's texture while its texture flag is on, no texture otherwise.
void SetTextureSwitch(d3d::Device* device, Flag textureView, const d3d::TextureRef& texture);
