#pragma once
// The chord, the sounding rays and the guide lines at both chord ends.
#include "platform/Device.h"

void DrawAcoustLines(Device* device, VertexBuffer* buffer);
void DrawChord(Device* device, VertexBuffer* buffer);
void DrawSoundingRays(Device* device, VertexBuffer* buffer);
void DrawGuides(Device* device, VertexBuffer* buffer);
void DrawNormalGuide(Device* device, VertexBuffer* buffer, float length);
void DrawTangentGuide(Device* device, VertexBuffer* buffer, float length);
void DrawAxisGuide(Device* device, VertexBuffer* buffer, float length);
void DrawContactOutline(Device* device, VertexBuffer* buffer, bool mirrored);
