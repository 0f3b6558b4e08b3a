#pragma once
// Surfaces of revolution about any axis, built in world coordinates in `Verts` and drawn at
// once; plus the cut of a line at the pipe's outer surface.
#include "platform/Device.h"

void DrawCone(d3d::Device* device, d3d::VertexBuffer* buffer, float ax, float ay, float az, float dx, float dy,
              float dz, float radius, float length);
void DrawDisc(d3d::Device* device, d3d::VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny,
              float nz, float radius);
void DrawCylinder(d3d::Device* device, d3d::VertexBuffer* buffer, float bx, float by, float bz, float dx, float dy,
                  float dz, float radius, float length);
void DrawRing(d3d::Device* device, d3d::VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny,
              float nz, float radius1, float radius2);
void DrawCircle(d3d::Device* device, d3d::VertexBuffer* buffer, float cx, float cy, float cz, float nx, float ny,
                float nz, float radius);

// Where the line through P along D meets the cylinder of radius R about the Z axis (the
// crossing further along D), or the line's closest approach to the axis when it misses.
void IntersectZCylinder(float px, float py, float pz, float dx, float dy, float dz, float radius, float& rx, float& ry,
                        float& rz);

// The same, kept within `reach` of P along the line: a line that runs nearly along the pipe
// meets its wall, or comes nearest its axis, absurdly far away, and would span the whole view.
void IntersectZCylinderWithin(float px, float py, float pz, float dx, float dy, float dz, float radius, float reach,
                              float& rx, float& ry, float& rz);
