#pragma once
// The rendering device the whole program draws through. The OpenGL device shows the
// picture; the recording device keeps every call for tests.
#include "D3DTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace d3d {

// A texture made by a device. Shared references: a slot releases its texture by dropping it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
using TextureRef = std::shared_ptr<Texture>;

// The one vertex buffer: plain memory that the device reads when it draws.
class VertexBuffer {
public:
    explicit VertexBuffer(std::size_t length) : data_(length) {}
    virtual ~VertexBuffer() = default;

    std::size_t Length() const { return data_.size(); }
    // Locks [offset, offset + size); size 0 means to the end. Fails past the end.
    virtual HRESULT Lock(std::size_t offset, std::size_t size, void** data, uint32_t flags);
    virtual HRESULT Unlock();
    bool IsLocked() const { return locked_; }
    const unsigned char* Data() const { return data_.data(); }

private:
    std::vector<unsigned char> data_;
    bool locked_ = false;
};

// Overlay text font.
constexpr uint32_t DT_WORDBREAK = 0x10;
struct RECT {
    int left = 0, top = 0, right = 0, bottom = 0;
};
class OverlayFont {
public:
    virtual ~OverlayFont() = default;
    virtual void DrawText(const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color) = 0;

    // Text and rectangle are given for a back buffer of the screen's proportions; a back
    // buffer of another size draws them scaled by this factor, so the text keeps its size
    // relative to the picture.
    void SetScale(float scale) { scale_ = scale; }
    float Scale() const { return scale_; }

private:
    float scale_ = 1.0f;
};

// A picture of the back buffer: top row first, each pixel 0xAARRGGBB.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct PresentParameters {
    int BackBufferWidth = 0;
    int BackBufferHeight = 0;
    bool Windowed = true;
    bool EnableAutoDepthStencil = true;
};

class Device {
public:
    virtual ~Device() = default;

    // S_OK, D3DERR_DEVICELOST (nothing can be done yet) or D3DERR_DEVICENOTRESET (re-create now).
    virtual HRESULT TestCooperativeLevel() = 0;

    virtual HRESULT CreateVertexBuffer(std::size_t length, uint32_t usage, uint32_t fvf,
                                       std::unique_ptr<VertexBuffer>& out) = 0;
    virtual HRESULT SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride) = 0;
    virtual HRESULT SetFVF(uint32_t fvf) = 0;

    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DXMATRIX* matrix) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL9* material) = 0;
    virtual HRESULT SetTexture(uint32_t stage, Texture* texture) = 0;

    virtual HRESULT Clear(uint32_t flags, D3DCOLOR color, float z, uint32_t stencil) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT Present() = 0;
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) = 0;

    // Loads a picture file into a texture; fails (and leaves out empty) when it cannot be read.
    // notice, when given, gets why the file was refused, or what is wrong with a picture that
    // was loaded all the same; it is left empty when all is well.
    virtual HRESULT CreateTextureFromFile(const std::string& path, TextureRef& out, std::string* notice = nullptr) = 0;
    // Bold or normal font of the given character height in pixels.
    virtual HRESULT CreateFont(int height, int weight, const std::string& face, std::unique_ptr<OverlayFont>& out) = 0;
    // A copy of the whole back buffer.
    virtual HRESULT GetBackBuffer(Surface& out) = 0;
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;
    // Makes the back buffer and its depth buffer anew at another size; render states,
    // transforms, textures and the vertex buffer stay. Fails, keeping the old one, for a size
    // the device cannot render (see MaxBackBufferSize).
    virtual HRESULT ResizeBackBuffer(int width, int height) = 0;
    // The longest side a back buffer may have.
    virtual int MaxBackBufferSize() const = 0;
    // Width of lines in back-buffer pixels (1 unless set).
    virtual void SetLineWidth(float) {}
};

// Creates devices: the stand-in for the platform's top-level rendering object.
class Direct3D {
public:
    virtual ~Direct3D() = default;
    // Size of the primary screen in device pixels.
    virtual HRESULT GetScreenSize(int& width, int& height) = 0;
    virtual HRESULT CreateDevice(const PresentParameters& params, std::unique_ptr<Device>& out) = 0;
};

// Number of primitives a draw of n vertices forms.
uint32_t VerticesForPrimitives(D3DPRIMITIVETYPE type, uint32_t primitiveCount);

}  // namespace d3d
