#pragma once
// The render device with its shared resources, and the frame loop that drives it: device
// set-up and re-creation after a loss, the scene's textures, and one complete frame.
// Free of widgets, so the loop's states can be exercised with a recording device.
#include "TextureBank.h"

#include "platform/D3DXMath.h"
#include "platform/Device.h"

#include <functional>
#include <memory>
#include <string>

class FrameLoop {
public:
    using DeviceFactory = std::function<std::unique_ptr<d3d::Direct3D>()>;
    explicit FrameLoop(DeviceFactory createDirect3D);
    // The loop of the program's OpenGL device (needs a QGuiApplication with OpenGL).
    static DeviceFactory OpenGL();
    ~FrameLoop();

    // --- resources ---
    d3d::HRESULT InitDevice();
    void ReleaseDevice();  // a second release does nothing
    d3d::HRESULT ClearView();
    // The scene's textures, made on this loop's device; they outlive a device's re-creation
    // and go with the loop.
    TextureBank& Textures() { return textures_; }
    const TextureBank& Textures() const { return textures_; }

    // --- the same in plain values, for the window and the command line ---
    // Makes the device; false when there is none or it cannot draw.
    bool Start();
    // The longest side a picture may have on the device; 0 with none.
    int MaxPictureSize() const;
    // The back-buffer height of the screen (1.5 x its height): a saved picture's default height.
    int ScreenBackBufferHeight() const { return presentParams_.BackBufferHeight; }

    // --- the loop ---
    // One idle pass; returns Done: false asks for the next pass at once, true waits for an event.
    bool Idle();
    // Draws a frame for the panel into a back buffer of the panel's device pixels x 1.5
    // (re-made when the panel's size changes), presents it and runs afterPresent.
    d3d::HRESULT RenderFrame();
    // Clear, scene and (with overlay) the overlay into the back buffer as it is, with the
    // projection of a view of viewWidth x viewHeight pixels; nothing is presented. Fails when
    // the clear fails or a drawing step throws (the error is reported).
    d3d::HRESULT DrawFrame(float viewWidth, float viewHeight, bool overlay = true);
    // Inside a scene: the blend and line states, the transforms and the line width the drawing
    // steps start from, for a view of viewWidth x viewHeight pixels (DrawFrame's own start; a
    // benchmark draws the steps one by one after it).
    d3d::HRESULT PrepareScene(float viewWidth, float viewHeight);
    // Gives the back buffer this size, shrunk (proportions kept) to what the device can render.
    d3d::HRESULT FitBackBuffer(int width, int height);
    // The overlay is laid out for the back buffer of the screen's proportions (PresentParams);
    // in another back buffer it keeps its size relative to the picture's height.
    float OverlayScale() const;

    bool RenderActive = false;

    // --- what the window provides ---
    std::function<void(int& width, int& height)> panelSize = [](int& w, int& h) { w = h = 1; };
    std::function<double()> panelPixelRatio = [] { return 1.0; };  // device pixels per panel pixel
    std::function<void()> createOverlayFont;  // after every device creation
    std::function<void()> drawOverlay;  // inside the scene, after the last drawing step
    std::function<void()> afterPresent;  // pending save, status bar, frame count
    std::function<void(const std::string&)> reportError;  // a drawing step failed

    d3d::Direct3D* D3D() const { return d3d_.get(); }
    d3d::Device* GetDevice() const { return device_.get(); }
    d3d::VertexBuffer* GetVertexBuffer() const { return vertexBuffer_.get(); }
    const d3d::PresentParameters& PresentParams() const { return presentParams_; }
    const d3d::D3DXMATRIX& ViewMatrix() const { return viewMatrix_; }

    // Released with the device, before it; the window creates it (see createOverlayFont).
    std::unique_ptr<d3d::OverlayFont> Font;

private:
    DeviceFactory createDirect3D_;
    std::unique_ptr<d3d::Direct3D> d3d_;
    std::unique_ptr<d3d::Device> device_;
    std::unique_ptr<d3d::VertexBuffer> vertexBuffer_;
    d3d::PresentParameters presentParams_;
    d3d::D3DXMATRIX viewMatrix_{};
    d3d::D3DXMATRIX projMatrix_{};
    TextureBank textures_{[this] { return device_.get(); }};
};
