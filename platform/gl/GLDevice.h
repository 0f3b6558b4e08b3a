#pragma once
// The rendering device on OpenGL 3.3 core. It draws into an offscreen back buffer of a fixed
// size with its own context; a BackBufferView shows that buffer in a window. The picture is
// the fixed-function one the drawing code is written for: emissive colours times the stage-0
// texture, blending by a constant blend factor, a less-or-equal depth test, culling by the
// winding seen on screen.
#include "GLSceneProgram.h"
#include "GLVertexRing.h"

#include "platform/Device.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QFont;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_3_3_Core;
class QOpenGLPaintDevice;

namespace d3d {

class GLDevice : public QObject, public Device {
    Q_OBJECT

public:
    // Creates the context, the back buffer and the shaders. On failure returns nullptr and
    // sets result to the failure code.
    static std::unique_ptr<GLDevice> Create(const PresentParameters& params, HRESULT& result);
    ~GLDevice() override;

    // Called by Present once the frame is finished; the window shows the back buffer then.
    std::function<void()> onPresent;

    // The back buffer's colour texture, readable from any context of the share group.
    GLuint BackBufferTexture() const;
    QOpenGLContext* Context() const { return context_.get(); }
    // Makes the device's context current (with its back buffer bound); false when it cannot.
    bool MakeCurrent();
    // Rows of the back buffer as OpenGL reads them, `count` from row `first` counted from the
    // bottom, into 4 x width x count bytes: red, green, blue, alpha; false (and nothing read)
    // when the context is lost.
    bool ReadBackBufferRows(int first, int count, std::uint8_t* rgba);

    // Draws text into the back buffer with Qt's font machinery (used by the overlay font);
    // text and rectangle are scaled by scale about the top-left corner.
    void DrawOverlayText(const QFont& font, const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color,
                         float scale);

    HRESULT TestCooperativeLevel() override;
    HRESULT CreateVertexBuffer(std::size_t length, uint32_t usage, uint32_t fvf,
                               std::unique_ptr<VertexBuffer>& out) override;
    HRESULT SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride) override;
    HRESULT SetFVF(uint32_t fvf) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DXMATRIX* matrix) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT SetTexture(uint32_t stage, Texture* texture) override;
    HRESULT Clear(uint32_t flags, D3DCOLOR color, float z, uint32_t stencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Present() override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) override;
    // A picture larger than the largest texture (or than MaxTextureSide) is scaled down on load.
    HRESULT CreateTextureFromFile(const std::string& path, TextureRef& out, std::string* notice = nullptr) override;
    static constexpr int MaxTextureSide = 4096;
    HRESULT CreateFont(int height, int weight, const std::string& face, std::unique_ptr<OverlayFont>& out) override;
    HRESULT GetBackBuffer(Surface& out) override;
    int BackBufferWidth() const override { return width_; }
    int BackBufferHeight() const override { return height_; }
    HRESULT ResizeBackBuffer(int width, int height) override;
    int MaxBackBufferSize() const override { return maxSize_; }
    void SetLineWidth(float width) override;

private:
    GLDevice(int width, int height, bool depthEnabled);
    HRESULT Initialize();
    bool MakeBackBuffer(int width, int height);
    void ReleaseGL();
    // Sends every piece of pipeline state to OpenGL again (at start and after QPainter).
    void ApplyAllState();
    void ApplyCullMode();
    void ApplyBlendFunction();
    void ApplyBlendFactor();
    bool CanSmoothLines() const;
    void SetLineSmoothing(bool on);
    void UpdateTransform();

    int width_, height_;
    int maxSize_ = 0;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    QOpenGLFunctions_3_3_Core* gl_ = nullptr;
    std::unique_ptr<QOpenGLFramebufferObject> backBuffer_;
    std::unique_ptr<QOpenGLPaintDevice> paintDevice_;
    GLuint vertexArray_ = 0;
    GLVertexRing ring_;
    GLSceneProgram flatProgram_;
    GLSceneProgram texturedProgram_;
    GLuint programInUse_ = 0;

    // Render states as the drawing code set them.
    bool depthEnabled_;
    uint32_t cullMode_ = D3DCULL_CCW;
    bool blendEnabled_ = false;
    uint32_t sourceBlend_ = 0;
    uint32_t destinationBlend_ = 0;
    D3DCOLOR blendFactor_ = 0xFFFFFFFF;
    bool lineAntialiasing_ = false;
    bool smoothing_ = false;  // GL set up for a smoothed line
    float lineWidth_ = 1.0f;
    bool lighting_ = true;
    D3DCOLOR ambient_ = 0;

    std::array<D3DXMATRIX, 3> transforms_{};  // world, view, projection
    D3DXMATRIX worldViewProjection_{};
    std::uint64_t transformSerial_ = 1;
    bool transformDirty_ = true;
    std::array<float, 3> emissive_{0, 0, 0};
    GLuint texture_ = 0;

    VertexBuffer* stream_ = nullptr;
    uint32_t streamOffset_ = 0;
    uint32_t streamStride_ = 0;
    uint32_t fvf_ = 0;
    bool inScene_ = false;
};

}  // namespace d3d
