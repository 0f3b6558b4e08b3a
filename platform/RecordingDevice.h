#pragma once
// A device that draws nothing and remembers everything: every state change and every draw
// call with a copy of exactly the vertices that call drew. Tests of the drawing assert on it.
#include "Device.h"

#include <functional>
#include <map>

namespace d3d {

struct RecordedVertex {
    float x, y, z, nx, ny, nz, tu, tv;
};

struct RecordedTexture : Texture {
    std::string path;
    int width = 1, height = 1;
    int Width() const override { return width; }
    int Height() const override { return height; }
};

// The render state in force when a primitive was drawn, and the vertices it drew.
struct RecordedDraw {
    D3DPRIMITIVETYPE type{};
    uint32_t startVertex = 0;
    uint32_t primitiveCount = 0;
    uint32_t cullMode = 0;
    bool alphaBlend = false;
    D3DCOLOR blendFactor = 0;
    D3DMATERIAL9 material{};
    Texture* texture = nullptr;
    std::vector<RecordedVertex> vertices;
};

struct RecordedCall {
    enum class Kind { RenderState, Transform, Material, Texture, Clear, BeginScene, EndScene, Present, Draw, Text };
    Kind kind{};
    uint32_t state = 0;  // render state or transform type
    uint32_t value = 0;  // render state value, clear colour
    int drawIndex = -1;  // index into draws for Kind::Draw
};

class RecordingVertexBuffer : public VertexBuffer {
public:
    using VertexBuffer::VertexBuffer;
    bool failLock = false;
    HRESULT Lock(std::size_t offset, std::size_t size, void** data, uint32_t flags) override;
};

class RecordingFont : public OverlayFont {
public:
    explicit RecordingFont(class RecordingDevice& device) : device_(device) {}
    void DrawText(const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color) override;

private:
    RecordingDevice& device_;
};

struct RecordedText {
    std::string text;
    RECT rect;
    uint32_t format = 0;
    D3DCOLOR color = 0;
    float scale = 1.0f;
};

class RecordingDevice : public Device {
public:
    RecordingDevice(int backBufferWidth = 640, int backBufferHeight = 480);

    // --- controls for tests ---
    HRESULT cooperativeLevel = S_OK;
    HRESULT clearResult = S_OK;
    HRESULT vertexBufferResult = S_OK;
    HRESULT fontResult = S_OK;
    bool recording = true;  // false: draw calls are counted but nothing is copied or logged
    // Decides whether a picture file can be read; the default accepts any non-empty file.
    std::function<bool(const std::string& path, int& width, int& height)> readImage;
    // What a texture load reports about a file (why it is refused, or what is wrong with it).
    std::function<std::string(const std::string& path)> imageNotice;

    // --- what was done ---
    std::vector<RecordedCall> calls;
    std::vector<RecordedDraw> draws;
    std::vector<RecordedText> texts;
    std::map<uint32_t, uint32_t> renderStates;
    std::map<uint32_t, D3DXMATRIX> transforms;
    D3DMATERIAL9 material{};
    Texture* texture = nullptr;
    D3DCOLOR clearColor = 0;
    int drawCount = 0;
    int presentCount = 0;
    int sceneDepth = 0;

    void ClearRecord();
    uint32_t State(D3DRENDERSTATETYPE s) const;

    HRESULT TestCooperativeLevel() override { return cooperativeLevel; }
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
    HRESULT CreateTextureFromFile(const std::string& path, TextureRef& out, std::string* notice = nullptr) override;
    HRESULT CreateFont(int height, int weight, const std::string& face, std::unique_ptr<OverlayFont>& out) override;
    HRESULT GetBackBuffer(Surface& out) override;
    int BackBufferWidth() const override { return width_; }
    int BackBufferHeight() const override { return height_; }
    HRESULT ResizeBackBuffer(int width, int height) override;
    int MaxBackBufferSize() const override { return maxBackBufferSize; }

    int maxBackBufferSize = 8192;
    int backBufferResizes = 0;
    VertexBuffer* stream = nullptr;
    uint32_t streamStride = 0;
    uint32_t fvf = 0;
    int fontHeight = 0;
    int fontWeight = 0;
    std::string fontFace;

private:
    int width_, height_;
    friend class RecordingFont;
};

// Creates recording devices; keeps the last one for inspection.
class RecordingDirect3D : public Direct3D {
public:
    int screenWidth = 1920, screenHeight = 1080;
    HRESULT createResult = S_OK;
    int devicesCreated = 0;
    RecordingDevice* lastDevice = nullptr;  // owned by whoever took the device
    PresentParameters lastParams;
    // Applied to each new device before it is handed out.
    std::function<void(RecordingDevice&)> configure;

    HRESULT GetScreenSize(int& width, int& height) override;
    HRESULT CreateDevice(const PresentParameters& params, std::unique_ptr<Device>& out) override;
};

}  // namespace d3d
