#pragma once
// A device's back buffer shrunk onto an image by the processor (the panel's way where OpenGL
// itself draws on the processor; the OpenGL benchmark measures the same).
#include <QImage>

#include <cstdint>
#include <vector>

namespace d3d {
class GLDevice;
}

// Fills `image` (Format_RGB32 or ARGB32) with the back buffer under the exact box filter, the
// footprints starting at the bottom-left corner as OpenGL counts. The back buffer is read a band
// of rows at a time into `band` (kept by the caller from one frame to the next), a few hundred
// kilobytes instead of a copy of the whole; rows the device cannot give show black. False when
// the device's context cannot be made current.
bool ShrinkBackBuffer(d3d::GLDevice& device, QImage& image, std::vector<std::uint8_t>& band);
