#include "RecordingDevice.h"

#include <cstring>
#include <sys/stat.h>

namespace d3d {

HRESULT RecordingVertexBuffer::Lock(std::size_t offset, std::size_t size, void** data, uint32_t flags)
{
    if (failLock) return D3DERR_INVALIDCALL;
    return VertexBuffer::Lock(offset, size, data, flags);
}

void RecordingFont::DrawText(const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color)
{
    device_.texts.push_back({text, rect, format, color, Scale()});
    device_.calls.push_back({RecordedCall::Kind::Text});
}

RecordingDevice::RecordingDevice(int backBufferWidth, int backBufferHeight)
    : width_(backBufferWidth), height_(backBufferHeight)
{
    readImage = [](const std::string& path, int& w, int& h) {
        // Only a plain file that is not empty: opening a FIFO would wait for ever.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
        w = h = 1;
        return true;
    };
}

void RecordingDevice::ClearRecord()
{
    calls.clear();
    draws.clear();
    texts.clear();
    drawCount = 0;
}

uint32_t RecordingDevice::State(D3DRENDERSTATETYPE s) const
{
    auto it = renderStates.find(s);
    return it == renderStates.end() ? 0 : it->second;
}

HRESULT RecordingDevice::CreateVertexBuffer(std::size_t length, uint32_t, uint32_t, std::unique_ptr<VertexBuffer>& out)
{
    if (FAILED(vertexBufferResult)) return vertexBufferResult;
    out = std::make_unique<RecordingVertexBuffer>(length);
    return S_OK;
}

HRESULT RecordingDevice::SetStreamSource(uint32_t, VertexBuffer* buffer, uint32_t, uint32_t stride)
{
    stream = buffer;
    streamStride = stride;
    return S_OK;
}

HRESULT RecordingDevice::SetFVF(uint32_t value)
{
    fvf = value;
    return S_OK;
}

HRESULT RecordingDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    renderStates[state] = value;
    if (recording) calls.push_back({RecordedCall::Kind::RenderState, state, value});
    return S_OK;
}

HRESULT RecordingDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DXMATRIX* matrix)
{
    transforms[state] = *matrix;
    if (recording) calls.push_back({RecordedCall::Kind::Transform, state});
    return S_OK;
}

HRESULT RecordingDevice::SetMaterial(const D3DMATERIAL9* m)
{
    material = *m;
    if (recording) calls.push_back({RecordedCall::Kind::Material});
    return S_OK;
}

HRESULT RecordingDevice::SetTexture(uint32_t, Texture* t)
{
    texture = t;
    if (recording) calls.push_back({RecordedCall::Kind::Texture});
    return S_OK;
}

HRESULT RecordingDevice::Clear(uint32_t, D3DCOLOR color, float, uint32_t)
{
    if (FAILED(clearResult)) return clearResult;
    clearColor = color;
    calls.push_back({RecordedCall::Kind::Clear, 0, color});
    return S_OK;
}

HRESULT RecordingDevice::BeginScene()
{
    ++sceneDepth;
    calls.push_back({RecordedCall::Kind::BeginScene});
    return S_OK;
}

HRESULT RecordingDevice::EndScene()
{
    --sceneDepth;
    calls.push_back({RecordedCall::Kind::EndScene});
    return S_OK;
}

HRESULT RecordingDevice::Present()
{
    ++presentCount;
    calls.push_back({RecordedCall::Kind::Present});
    return S_OK;
}

HRESULT RecordingDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    ++drawCount;
    if (!recording) return S_OK;
    RecordedDraw d;
    d.type = type;
    d.startVertex = startVertex;
    d.primitiveCount = primitiveCount;
    d.cullMode = State(D3DRS_CULLMODE);
    d.alphaBlend = State(D3DRS_ALPHABLENDENABLE) != 0;
    d.blendFactor = State(D3DRS_BLENDFACTOR);
    d.material = material;
    d.texture = texture;
    const uint32_t n = VerticesForPrimitives(type, primitiveCount);
    if (stream != nullptr && streamStride == sizeof(RecordedVertex)) {
        const std::size_t capacity = stream->Length() / sizeof(RecordedVertex);
        for (uint32_t i = 0; i < n && startVertex + i < capacity; ++i) {
            RecordedVertex v;
            std::memcpy(&v, stream->Data() + (startVertex + i) * sizeof(RecordedVertex), sizeof v);
            d.vertices.push_back(v);
        }
    }
    draws.push_back(std::move(d));
    calls.push_back({RecordedCall::Kind::Draw, 0, 0, static_cast<int>(draws.size() - 1)});
    return S_OK;
}

HRESULT RecordingDevice::CreateTextureFromFile(const std::string& path, TextureRef& out, std::string* notice)
{
    out.reset();
    int w = 0, h = 0;
    const bool read = readImage && readImage(path, w, h);
    if (notice) *notice = imageNotice ? imageNotice(path) : std::string();
    if (!read) return D3DERR_INVALIDCALL;
    auto t = std::make_shared<RecordedTexture>();
    t->path = path;
    t->width = w;
    t->height = h;
    out = t;
    return S_OK;
}

HRESULT RecordingDevice::CreateFont(int height, int weight, const std::string& face, std::unique_ptr<OverlayFont>& out)
{
    out.reset();
    if (FAILED(fontResult)) return fontResult;
    fontHeight = height;
    fontWeight = weight;
    fontFace = face;
    out = std::make_unique<RecordingFont>(*this);
    return S_OK;
}

HRESULT RecordingDevice::GetBackBuffer(Surface& out)
{
    out.width = width_;
    out.height = height_;
    out.pixels.assign(static_cast<std::size_t>(width_) * height_, clearColor);
    return S_OK;
}

HRESULT RecordingDevice::ResizeBackBuffer(int width, int height)
{
    if (width <= 0 || height <= 0 || width > maxBackBufferSize || height > maxBackBufferSize) return D3DERR_INVALIDCALL;
    width_ = width;
    height_ = height;
    ++backBufferResizes;
    return S_OK;
}

HRESULT RecordingDirect3D::GetScreenSize(int& width, int& height)
{
    width = screenWidth;
    height = screenHeight;
    return S_OK;
}

HRESULT RecordingDirect3D::CreateDevice(const PresentParameters& params, std::unique_ptr<Device>& out)
{
    lastParams = params;
    if (FAILED(createResult)) return createResult;
    auto d = std::make_unique<RecordingDevice>(params.BackBufferWidth, params.BackBufferHeight);
    if (configure) configure(*d);
    lastDevice = d.get();
    ++devicesCreated;
    out = std::move(d);
    return S_OK;
}

}  // namespace d3d
