#include "FrameLoop.h"

#include "Camera.h"

#include "draw/DrawAllUnit.h"
#include "draw/FixedMaterials.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace d3d;

FrameLoop::FrameLoop(DeviceFactory createDirect3D) : createDirect3D_(std::move(createDirect3D)) {}

FrameLoop::~FrameLoop() { ReleaseDevice(); }

FrameLoop::DeviceFactory FrameLoop::OpenGL()
{
    return [] { return std::unique_ptr<Direct3D>(new GLDirect3D); };
}

bool FrameLoop::Start() { return SUCCEEDED(InitDevice()) && device_ != nullptr; }

int FrameLoop::MaxPictureSize() const { return device_ ? device_->MaxBackBufferSize() : 0; }

HRESULT FrameLoop::InitDevice()
{
    d3d_ = createDirect3D_ ? createDirect3D_() : nullptr;
    if (!d3d_) return E_FAIL;

    int screenWidth = 0, screenHeight = 0;
    HRESULT hr = d3d_->GetScreenSize(screenWidth, screenHeight);
    if (FAILED(hr)) return hr;

    // One and a half times the screen: the proportions the overlay is laid out for and the
    // height of a picture saved at the default size.
    presentParams_ = PresentParameters{};
    presentParams_.BackBufferWidth = static_cast<int>(screenWidth * 1.5);
    presentParams_.BackBufferHeight = static_cast<int>(screenHeight * 1.5);
    presentParams_.Windowed = true;
    presentParams_.EnableAutoDepthStencil = true;

    // The device's own buffer starts as small as can be: the first frame or picture makes it
    // the size it draws (FitBackBuffer, RenderPicture), so no buffer of the screen's size is
    // filled only to be replaced.
    PresentParameters first = presentParams_;
    first.BackBufferWidth = first.BackBufferHeight = 1;
    hr = d3d_->CreateDevice(first, device_);
    if (FAILED(hr) || !device_) {
        device_.reset();
        return FAILED(hr) ? hr : E_FAIL;
    }

    const HRESULT bufferResult = device_->CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, vertexBuffer_);
    device_->SetStreamSource(0, vertexBuffer_.get(), 0, sizeof(SceneVertex));
    device_->SetFVF(SceneVertexFVF);
    device_->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    viewMatrix_ = BuildViewMatrix();
    device_->SetTransform(D3DTS_VIEW, &viewMatrix_);
    device_->SetRenderState(D3DRS_LIGHTING, 1);
    device_->SetRenderState(D3DRS_AMBIENT, 0);
    FillFixedMaterials();
    return bufferResult;
}

void FrameLoop::ReleaseDevice()
{
    Font.reset();
    vertexBuffer_.reset();
    device_.reset();
    d3d_.reset();
}

HRESULT FrameLoop::ClearView()
{
    if (!device_) return E_FAIL;
    return device_->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, Params.BackColor, 1.0f, 0);
}

bool FrameLoop::Idle()
{
    if (!RenderActive) return false;

    // A device that is missing (its re-creation failed) is treated like one that can be
    // reset: try again, and draw only once there is a device.
    const HRESULT level = device_ ? device_->TestCooperativeLevel() : D3DERR_DEVICENOTRESET;
    if (level == D3DERR_DEVICELOST) return true;
    if (level == D3DERR_DEVICENOTRESET) {
        ReleaseDevice();
        InitDevice();
        if (device_ && createOverlayFont) createOverlayFont();
        if (!device_) return true;
    }
    RenderFrame();
    return false;
}

HRESULT FrameLoop::FitBackBuffer(int width, int height)
{
    if (!device_) return E_FAIL;
    const int most = device_->MaxBackBufferSize();
    const double shrink = std::min(1.0, double(most) / std::max(width, height));
    width = std::clamp(static_cast<int>(width * shrink), 1, most);
    height = std::clamp(static_cast<int>(height * shrink), 1, most);
    if (width == device_->BackBufferWidth() && height == device_->BackBufferHeight()) return S_OK;
    return device_->ResizeBackBuffer(width, height);
}

float FrameLoop::OverlayScale() const
{
    if (!device_ || presentParams_.BackBufferHeight <= 0) return 1.0f;
    return static_cast<float>(device_->BackBufferHeight()) / static_cast<float>(presentParams_.BackBufferHeight);
}

HRESULT FrameLoop::RenderFrame()
{
    int width = 1, height = 1;
    panelSize(width, height);
    // Half as many pixels again as the panel shows: the shrink onto the panel smooths edges
    // and keeps one-pixel lines whole. A size the device cannot make keeps the old buffer.
    const double ratio = panelPixelRatio ? panelPixelRatio() : 1.0;
    const auto target = [ratio](int panel) { return std::max(1, static_cast<int>(std::lround(panel * ratio * 1.5))); };
    if (device_) FitBackBuffer(target(width), target(height));

    const HRESULT result = DrawFrame(width, height);
    if (FAILED(result)) return result;
    device_->Present();
    if (afterPresent) afterPresent();
    return result;
}

HRESULT FrameLoop::PrepareScene(float viewWidth, float viewHeight)
{
    Device* device = device_.get();
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_BLENDFACTOR);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVBLENDFACTOR);
    device->SetRenderState(D3DRS_ANTIALIASEDLINEENABLE, 1);

    const D3DXMATRIX world = BuildWorldMatrix(Params);
    device->SetTransform(D3DTS_WORLD, &world);
    projMatrix_ = BuildProjectionMatrix(viewWidth, viewHeight);
    // The back buffer has more pixels than the view (1.5 on the panel): a line a third wider
    // than a view pixel keeps its full colour on a pixel once shrunk, instead of fading.
    device->SetLineWidth(4.0f / 3.0f * device->BackBufferHeight() / std::max(viewHeight, 1.0f));
    return device->SetTransform(D3DTS_PROJECTION, &projMatrix_);
}

HRESULT FrameLoop::DrawFrame(float viewWidth, float viewHeight, bool overlay)
{
    const HRESULT cleared = ClearView();
    if (FAILED(cleared)) return cleared;

    Device* device = device_.get();
    VertexBuffer* buffer = vertexBuffer_.get();
    HRESULT result = S_OK;

    device->BeginScene();
    try {
        result = PrepareScene(viewWidth, viewHeight);
        DrawScene(device, buffer, textures_.Textures());

        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        if (overlay && drawOverlay) {
            if (Font) Font->SetScale(OverlayScale());
            drawOverlay();
        }
    } catch (const std::exception& e) {
        // The frame is given up: the scene is ended, nothing is presented or counted.
        device->EndScene();
        if (reportError) reportError(e.what());
        return E_FAIL;
    } catch (...) {
        device->EndScene();
        if (reportError) reportError("unknown error");
        return E_FAIL;
    }
    device->EndScene();
    return result;
}
