#pragma once
// The scene's drawing steps in their fixed order: what lies earlier shows through the
// translucent elements drawn later.
#include "platform/Device.h"

void DrawScene(Device* device, VertexBuffer* buffer);
