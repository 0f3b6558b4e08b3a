#pragma once
// Creates OpenGL devices and tells the primary screen's size.
#include "platform/Device.h"

namespace d3d {

class GLDirect3D : public Direct3D {
public:
    // Size of the primary screen in device pixels.
    HRESULT GetScreenSize(int& width, int& height) override;
    // Fails, leaving out empty, when no OpenGL 3.3 context can be had or the back buffer
    // cannot be made.
    HRESULT CreateDevice(const PresentParameters& params, std::unique_ptr<Device>& out) override;
};

}  // namespace d3d
