/*
 * Draws a fixed-function style scene with OpenGL 3.3 core into an offscreen framebuffer. Create
 * sets up the context, buffer, shaders and vertex layout. State setters then record values in
 * members and mostly pass them straight to OpenGL, while transforms, line smoothing and the choice
 * of shader wait until DrawPrimitive, which copies the vertices into a ring buffer and draws from
 * there. Entry points that touch OpenGL go through MakeCurrent first, because other contexts may
 * have become current in between. The members mirror the pipeline state, so ApplyAllState can
 * rebuild it after QPainter has drawn text.
 */
#include "GLDevice.h"

#include "GLOverlayFont.h"
#include "GLSurfaceFormat.h"
#include "GLTexture.h"

#include "platform/D3DXMath.h"
#include "platform/qt/TextureImage.h"

#include <QFont>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLPaintDevice>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace d3d {

namespace {

// DrawPrimitive refuses any other stride, since the vertex array is set up once for this layout.
constexpr std::size_t kVertexSize = 32;  // xyz, normal, uv: eight floats
// 4 MiB, room for 4194304 / 32 = 131072 vertices.
constexpr std::size_t kRingCapacity = 4u << 20;

// Indexes into transforms_, so the order must match that array.
enum TransformSlot { kWorld, kView, kProjection };

// Colours are packed as alpha, red, green, blue from the top byte down, so shift 16 is red. For
// 0xFF804020 that gives 0x80 = 128, and 128 / 255 is about 0.502.
float Channel(D3DCOLOR color, int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; }

float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Leaves mode untouched and returns false for a type not listed; DrawPrimitive turns that into
// D3DERR_INVALIDCALL.
bool PrimitiveMode(D3DPRIMITIVETYPE type, GLenum& mode)
{
    switch (type) {
    case D3DPT_LINELIST:
        mode = GL_LINES;
        return true;
    case D3DPT_LINESTRIP:
        mode = GL_LINE_STRIP;
        return true;
    case D3DPT_TRIANGLESTRIP:
        mode = GL_TRIANGLE_STRIP;
        return true;
    case D3DPT_TRIANGLEFAN:
        mode = GL_TRIANGLE_FAN;
        return true;
    }
    return false;
}

// Blend factors the device knows; any other value acts as the platform default for its slot.
GLenum BlendFactor(uint32_t value, GLenum fallback)
{
    switch (value) {
    case D3DBLEND_BLENDFACTOR:
        return GL_CONSTANT_COLOR;
    case D3DBLEND_INVBLENDFACTOR:
        return GL_ONE_MINUS_CONSTANT_COLOR;
    default:
        return fallback;
    }
}

// These are the states CanSmoothLines reads, directly or through the blend set-up. A new condition
// there needs its state here too, or SetRenderState would change blending while the smoothing
// set-up is still active.
bool AffectsLineSmoothing(D3DRENDERSTATETYPE state)
{
    return state == D3DRS_ALPHABLENDENABLE || state == D3DRS_SRCBLEND || state == D3DRS_DESTBLEND ||
        state == D3DRS_BLENDFACTOR || state == D3DRS_ANTIALIASEDLINEENABLE;
}

void SetCapability(QOpenGLFunctions_3_3_Core* gl, GLenum capability, bool on)
{
    if (on)
        gl->glEnable(capability);
    else
        gl->glDisable(capability);
}

}  // namespace

// A device that fails in Initialize is destroyed here, so ReleaseGL must cope with one that is
// only partly built. EnableAutoDepthStencil decides only whether depth testing starts enabled; the
// back buffer has a depth attachment either way.
std::unique_ptr<GLDevice> GLDevice::Create(const PresentParameters& params, HRESULT& result)
{
    if (params.BackBufferWidth <= 0 || params.BackBufferHeight <= 0) {
        result = D3DERR_INVALIDCALL;
        return nullptr;
    }
    // Qt's contexts and surfaces need a running GUI application.
    if (qGuiApp == nullptr) {
        result = D3DERR_NOTAVAILABLE;
        return nullptr;
    }
    std::unique_ptr<GLDevice> device(
        new GLDevice(params.BackBufferWidth, params.BackBufferHeight, params.EnableAutoDepthStencil));
    result = device->Initialize();
    if (FAILED(result)) return nullptr;
    return device;
}

// Identity matrices make drawing before the first SetTransform well defined: positions then pass
// through unchanged.
GLDevice::GLDevice(int width, int height, bool depthEnabled)
    : width_(width), height_(height), depthEnabled_(depthEnabled)
{
    D3DXMatrixIdentity(&transforms_[kWorld]);
    D3DXMatrixIdentity(&transforms_[kView]);
    D3DXMatrixIdentity(&transforms_[kProjection]);
}

HRESULT GLDevice::Initialize()
{
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(ChordSurfaceFormat());
    context_->setShareContext(QOpenGLContext::globalShareContext());
    // create() may succeed with a format other than the one requested, so the format actually
    // obtained is checked.
    if (!context_->create() || !IsUsableFormat(context_->format())) return D3DERR_NOTAVAILABLE;

    surface_ = std::make_unique<QOffscreenSurface>();
    // Takes the format the context really got, because a surface must be compatible with the
    // context made current on it.
    surface_->setFormat(context_->format());
    surface_->create();
    if (!surface_->isValid() || !context_->makeCurrent(surface_.get())) return D3DERR_NOTAVAILABLE;
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context_.get());
    if (gl_ == nullptr || !gl_->initializeOpenGLFunctions()) return D3DERR_NOTAVAILABLE;

    // The back buffer is a texture with a depth-stencil renderbuffer, drawn through a viewport
    // of its size: each of the three limits applies.
    GLint renderbufferSize = 0, textureSize = 0, viewportSize[2] = {};
    gl_->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferSize);
    gl_->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
    gl_->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewportSize);
    // With limits of 16384, 16384 and 32768 x 32768 the result is 16384. It bounds width and
    // height alike, here and in ResizeBackBuffer.
    maxSize_ = std::min({renderbufferSize, textureSize, viewportSize[0], viewportSize[1]});
    if (width_ > maxSize_ || height_ > maxSize_) return D3DERR_INVALIDCALL;
    if (!MakeBackBuffer(width_, height_)) return E_OUTOFMEMORY;

    QString error;
    if (!flatProgram_.Build(false, error) || !texturedProgram_.Build(true, error)) {
        qWarning("Scene shaders failed: %s", qPrintable(error));
        return D3DERR_NOTAVAILABLE;
    }

    // The order matters: the vertex array must be bound to record the attributes, and each
    // attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at that moment, so the ring
    // has to exist first.
    gl_->glGenVertexArrays(1, &vertexArray_);
    gl_->glBindVertexArray(vertexArray_);
    if (!ring_.Create(gl_, kRingCapacity)) return E_OUTOFMEMORY;
    gl_->glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, kVertexSize, nullptr);
    gl_->glEnableVertexAttribArray(kPositionAttribute);
    // The texture coordinates start after position and normal, at byte 6 * 4 = 24. The normal in
    // bytes 12 to 23 is not fed to the shaders.
    gl_->glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, kVertexSize,
                               reinterpret_cast<const void*>(6 * sizeof(float)));
    gl_->glEnableVertexAttribArray(kTexCoordAttribute);

    // Runs last because it needs the back buffer, the vertex array and the ring buffer to exist.
    ApplyAllState();
    return S_OK;
}

// Needs the context to be current. The new buffer is complete before the old one is given up, so
// on failure the old buffer, its size and its picture stay in use. On success the picture is not
// carried over and has to be drawn again.
bool GLDevice::MakeBackBuffer(int width, int height)
{
    QOpenGLFramebufferObjectFormat bufferFormat;
    bufferFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    bufferFormat.setInternalTextureFormat(GL_RGBA8);
    auto buffer = std::make_unique<QOpenGLFramebufferObject>(width, height, bufferFormat);
    if (!buffer->isValid() || !buffer->bind()) {
        if (backBuffer_) backBuffer_->bind();
        return false;
    }
    backBuffer_ = std::move(buffer);
    width_ = width;
    height_ = height;
    paintDevice_.reset();  // painted at the old size
    gl_->glViewport(0, 0, width_, height_);
    return true;
}

// The size limits are checked before the context, and the context before the shortcut for an
// unchanged size, so a lost context is reported even when there is nothing to resize.
HRESULT GLDevice::ResizeBackBuffer(int width, int height)
{
    if (width <= 0 || height <= 0 || width > maxSize_ || height > maxSize_) return D3DERR_INVALIDCALL;
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    if (width == width_ && height == height_) return S_OK;
    return MakeBackBuffer(width, height) ? S_OK : E_OUTOFMEMORY;
}

GLDevice::~GLDevice() { ReleaseGL(); }

// Deleting OpenGL objects needs their context current, so this runs before the members holding the
// context and surface are destroyed. Clearing gl_ makes a second call do nothing and makes
// MakeCurrent return false from then on.
void GLDevice::ReleaseGL()
{
    if (!context_ || gl_ == nullptr) return;
    if (context_->isValid() && MakeCurrent()) {
        paintDevice_.reset();
        ring_.Destroy();
        if (vertexArray_ != 0) gl_->glDeleteVertexArrays(1, &vertexArray_);
        flatProgram_.Destroy();
        texturedProgram_.Destroy();
        backBuffer_.reset();
        context_->doneCurrent();
    } else {
        // The context is lost and its objects with it. The painter's wrapper would reach for
        // that context when destroyed, so both wrappers are left alone.
        paintDevice_.release();
        backBuffer_.release();
    }
    vertexArray_ = 0;
    gl_ = nullptr;
}

// A resize replaces the framebuffer and its texture, so a reader should ask for the id again
// rather than keep it.
GLuint GLDevice::BackBufferTexture() const { return backBuffer_ ? backBuffer_->texture() : 0; }

// A null gl_ means that set-up did not get that far or that ReleaseGL has run. If the context is
// already current, the framebuffer binding is left as it is; the back buffer is bound again only
// when switching from another context.
bool GLDevice::MakeCurrent()
{
    if (!context_ || gl_ == nullptr) return false;
    if (QOpenGLContext::currentContext() == context_.get()) return true;
    if (!context_->makeCurrent(surface_.get())) return false;
    // Bound through the wrapper so Qt's own painting knows which framebuffer is in use.
    if (backBuffer_) backBuffer_->bind();
    return true;
}

void GLDevice::ApplyAllState()
{
    backBuffer_->bind();
    gl_->glViewport(0, 0, width_, height_);
    gl_->glDisable(GL_SCISSOR_TEST);
    gl_->glDisable(GL_STENCIL_TEST);
    gl_->glStencilMask(0xFF);
    gl_->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_->glDepthMask(GL_TRUE);
    gl_->glDepthFunc(GL_LEQUAL);
    gl_->glDepthRange(0.0, 1.0);
    SetCapability(gl_, GL_DEPTH_TEST, depthEnabled_);
    gl_->glBlendEquation(GL_FUNC_ADD);
    SetCapability(gl_, GL_BLEND, blendEnabled_);
    ApplyBlendFunction();
    ApplyBlendFactor();
    ApplyCullMode();
    // Smoothing restarts switched off, in OpenGL and in the flag together; the next line drawn
    // turns it on again if CanSmoothLines allows it.
    gl_->glDisable(GL_LINE_SMOOTH);
    smoothing_ = false;
    gl_->glLineWidth(lineWidth_);
    // Surfaces lie a little behind what is drawn on them: outlines and edges computed on a
    // surface show whole instead of broken by depth fighting. Lines are not offset.
    gl_->glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset is the factor times the polygon's depth slope plus the units times the smallest
    // resolvable depth step. A surface facing the viewer has slope 0 and so moves back by 4 steps;
    // a tilted one moves further.
    gl_->glPolygonOffset(1.0f, 4.0f);
    gl_->glBindVertexArray(vertexArray_);
    gl_->glBindBuffer(GL_ARRAY_BUFFER, ring_.Buffer());
    gl_->glActiveTexture(GL_TEXTURE0);
    gl_->glBindTexture(GL_TEXTURE_2D, texture_);
    // Zero matches no linked program, so the next DrawPrimitive is sure to bind its own.
    gl_->glUseProgram(0);
    programInUse_ = 0;
    flatProgram_.Invalidate();
    texturedProgram_.Invalidate();
}

// The mode names the winding to be removed. For D3DCULL_CW counter-clockwise is declared the
// front, which makes clockwise faces the back ones that are culled; D3DCULL_CCW is the mirror
// case. Other values switch culling off.
void GLDevice::ApplyCullMode()
{
    // Window coordinates run y up and the image is not flipped on the way to the screen,
    // so "clockwise on screen" is GL_CW here.
    switch (cullMode_) {
    case D3DCULL_CW:
        gl_->glEnable(GL_CULL_FACE);
        gl_->glFrontFace(GL_CCW);
        gl_->glCullFace(GL_BACK);
        break;
    case D3DCULL_CCW:
        gl_->glEnable(GL_CULL_FACE);
        gl_->glFrontFace(GL_CW);
        gl_->glCullFace(GL_BACK);
        break;
    default:
        gl_->glDisable(GL_CULL_FACE);
        break;
    }
}

// Without blending, coverage alone can drive the blend. With it, a factor of 0x80808080 qualifies
// because one alpha value can stand for all channels, while 0xFF808080 does not: its alpha differs
// from its colours.
bool GLDevice::CanSmoothLines() const
{
    if (!lineAntialiasing_) return false;
    if (!blendEnabled_) return true;
    // Coverage can join the blend only when the factor weighs all channels alike.
    const uint32_t a = (blendFactor_ >> 24) & 0xFF;
    return sourceBlend_ == D3DBLEND_BLENDFACTOR && destinationBlend_ == D3DBLEND_INVBLENDFACTOR &&
        ((blendFactor_ >> 16) & 0xFF) == a && ((blendFactor_ >> 8) & 0xFF) == a && (blendFactor_ & 0xFF) == a;
}

// With F = 0.5 and half coverage, alpha is 0.25, giving src * 0.25 + dst * 0.75. Switching off
// restores blending from the stored render states, which smoothing never alters. DrawPrimitive
// supplies F through the program's alpha.
void GLDevice::SetLineSmoothing(bool on)
{
    // A smoothed line carries its coverage in alpha, which only blending by source alpha
    // turns into soft edges; without that a smoothed line is merely wider. The blend factor,
    // all channels equal, goes into alpha as well: src * F * coverage + dst * (1 - F * coverage).
    smoothing_ = on;
    SetCapability(gl_, GL_LINE_SMOOTH, on);
    if (on) {
        gl_->glEnable(GL_BLEND);
        gl_->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        SetCapability(gl_, GL_BLEND, blendEnabled_);
        ApplyBlendFunction();
    }
}

// A factor outside the two known ones becomes one for the source and zero for the destination, so
// blending with the initial states simply overwrites.
void GLDevice::ApplyBlendFunction()
{
    gl_->glBlendFunc(BlendFactor(sourceBlend_, GL_ONE), BlendFactor(destinationBlend_, GL_ZERO));
}

void GLDevice::ApplyBlendFactor()
{
    gl_->glBlendColor(Channel(blendFactor_, 16), Channel(blendFactor_, 8), Channel(blendFactor_, 0),
                      Channel(blendFactor_, 24));
}

// The width is stored only once the context is current, so a call that fails can be repeated with
// the same value and still take effect.
void GLDevice::SetLineWidth(float width)
{
    if (width == lineWidth_ || !MakeCurrent()) return;
    lineWidth_ = width;
    gl_->glLineWidth(width);
}

HRESULT GLDevice::TestCooperativeLevel() { return context_ && context_->isValid() ? S_OK : D3DERR_DEVICENOTRESET; }

HRESULT GLDevice::CreateVertexBuffer(std::size_t length, uint32_t, uint32_t, std::unique_ptr<VertexBuffer>& out)
{
    out.reset();
    if (length == 0) return D3DERR_INVALIDCALL;
    // Plain memory: each draw streams the vertices it uses into the ring buffer.
    out = std::make_unique<VertexBuffer>(length);
    return S_OK;
}

// Only the pointer is kept, so the buffer must outlive the draws that use it. Offset and stride
// are checked in DrawPrimitive, not here; a null buffer is accepted and makes later draws fail.
HRESULT GLDevice::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride)
{
    if (stream != 0) return D3DERR_INVALIDCALL;
    stream_ = buffer;
    streamOffset_ = offset;
    streamStride_ = stride;
    return S_OK;
}

HRESULT GLDevice::SetFVF(uint32_t fvf)
{
    fvf_ = fvf;
    return S_OK;
}

// States without a case are accepted and ignored, with S_OK.
HRESULT GLDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    // Blend states are about to change under the smoothing set-up: leave it first.
    if (smoothing_ && AffectsLineSmoothing(state)) SetLineSmoothing(false);
    switch (state) {
    case D3DRS_ZENABLE:
        depthEnabled_ = value != D3DZB_FALSE;
        SetCapability(gl_, GL_DEPTH_TEST, depthEnabled_);
        break;
    case D3DRS_CULLMODE:
        if (value != cullMode_) {
            cullMode_ = value;
            ApplyCullMode();
        }
        break;
    case D3DRS_ALPHABLENDENABLE:
        // Skipping an unchanged value is correct only because smoothing was left above: that
        // already brought GL_BLEND back in line with blendEnabled_.
        if ((value != 0) != blendEnabled_) {
            blendEnabled_ = value != 0;
            SetCapability(gl_, GL_BLEND, blendEnabled_);
        }
        break;
    case D3DRS_SRCBLEND:
        sourceBlend_ = value;
        ApplyBlendFunction();
        break;
    case D3DRS_DESTBLEND:
        destinationBlend_ = value;
        ApplyBlendFunction();
        break;
    case D3DRS_BLENDFACTOR:
        if (value != blendFactor_) {
            blendFactor_ = value;
            ApplyBlendFactor();
        }
        break;
    case D3DRS_ANTIALIASEDLINEENABLE:
        lineAntialiasing_ = value != 0;
        break;
    case D3DRS_LIGHTING:
        lighting_ = value != 0;
        break;
    case D3DRS_AMBIENT:
        ambient_ = value;
        break;
    }
    return S_OK;
}

// The matrix is copied and only marks the product as stale, so setting several matrices before a
// draw costs one recalculation.
HRESULT GLDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DXMATRIX* matrix)
{
    if (matrix == nullptr) return D3DERR_INVALIDCALL;
    switch (state) {
    case D3DTS_WORLD:
        transforms_[kWorld] = *matrix;
        break;
    case D3DTS_VIEW:
        transforms_[kView] = *matrix;
        break;
    case D3DTS_PROJECTION:
        transforms_[kProjection] = *matrix;
        break;
    default:
        return D3DERR_INVALIDCALL;
    }
    transformDirty_ = true;
    return S_OK;
}

// Matrices are combined for row vectors: world first, then view, then projection. The serial rises
// with each new product and goes to the program along with the matrix, so it identifies which
// product a program was given.
void GLDevice::UpdateTransform()
{
    if (!transformDirty_) return;
    D3DXMATRIX worldView;
    D3DXMatrixMultiply(&worldView, &transforms_[kWorld], &transforms_[kView]);
    D3DXMatrixMultiply(&worldViewProjection_, &worldView, &transforms_[kProjection]);
    ++transformSerial_;
    transformDirty_ = false;
}

HRESULT GLDevice::SetMaterial(const D3DMATERIAL9* material)
{
    if (material == nullptr) return D3DERR_INVALIDCALL;
    // Lit with no lights and no ambient light, a surface shows its emissive colour alone.
    emissive_ = {Saturate(material->Emissive.r), Saturate(material->Emissive.g), Saturate(material->Emissive.b)};
    return S_OK;
}

// Null, or a texture of another kind, ends as id 0, and DrawPrimitive then picks the untextured
// program.
HRESULT GLDevice::SetTexture(uint32_t stage, Texture* texture)
{
    if (stage != 0) return D3DERR_INVALIDCALL;
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    const auto* glTexture = dynamic_cast<const GLTexture*>(texture);
    // A texture from a share group this context cannot see draws as no texture.
    const GLuint id = glTexture != nullptr && glTexture->UsableIn(context_.get()) ? glTexture->Id() : 0;
    if (id != texture_) {
        texture_ = id;
        gl_->glBindTexture(GL_TEXTURE_2D, texture_);
    }
    return S_OK;
}

// The stencil argument is ignored. The whole buffer is cleared, since ApplyAllState leaves the
// scissor test off and all write masks open.
HRESULT GLDevice::Clear(uint32_t flags, D3DCOLOR color, float z, uint32_t)
{
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    GLbitfield mask = 0;
    if ((flags & D3DCLEAR_TARGET) != 0) {
        gl_->glClearColor(Channel(color, 16), Channel(color, 8), Channel(color, 0), Channel(color, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & D3DCLEAR_ZBUFFER) != 0) {
        gl_->glClearDepth(Saturate(z));
        // The stencil shares the depth buffer's words and nothing keeps values in it: clearing
        // both lets the renderer fill the words instead of masking half of each.
        gl_->glClearStencil(0);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    // Reached without target or depth flag, so asking for the stencil alone is refused too.
    if (mask == 0) return D3DERR_INVALIDCALL;
    gl_->glClear(mask);
    return S_OK;
}

// BeginScene and EndScene only check that they alternate; the drawing calls do not consult the
// flag.
HRESULT GLDevice::BeginScene()
{
    if (inScene_) return D3DERR_INVALIDCALL;
    inScene_ = true;
    return S_OK;
}

HRESULT GLDevice::EndScene()
{
    if (!inScene_) return D3DERR_INVALIDCALL;
    inScene_ = false;
    return S_OK;
}

// Nothing is swapped: the finished picture stays in the back buffer for onPresent to show. The
// callback runs inside this call and may make another context current, which the next MakeCurrent
// undoes.
HRESULT GLDevice::Present()
{
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    // Other contexts of the share group read the back buffer only after this flush.
    gl_->glFlush();
    if (onPresent) onPresent();
    return S_OK;
}

// Arguments are checked before any OpenGL work, so a refused draw changes no state. The pending
// choices follow in order: smoothing, program, then the program's values, which need that program
// bound.
HRESULT GLDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    GLenum mode = 0;
    if (!PrimitiveMode(type, mode) || stream_ == nullptr || streamStride_ != kVertexSize) return D3DERR_INVALIDCALL;
    if (primitiveCount == 0) return S_OK;
    const std::size_t count = VerticesForPrimitives(type, primitiveCount);
    // Widened before multiplying, so a large start vertex does not wrap at 32 bits. With a stream
    // offset of 64 and start vertex 10, reading begins at 64 + 320 = 384.
    const std::size_t begin = streamOffset_ + static_cast<std::size_t>(startVertex) * kVertexSize;
    const std::size_t size = count * kVertexSize;
    if (begin + size > stream_->Length()) return D3DERR_INVALIDCALL;
    if (!MakeCurrent()) return D3DERR_DEVICELOST;

    // Appending in steps of the vertex size keeps the offset a multiple of 32, which lets the draw
    // below address it as a vertex number: byte 320 is vertex 10. A negative offset means the data
    // could not be stored.
    const std::ptrdiff_t offset = ring_.Append(stream_->Data() + begin, size, kVertexSize);
    if (offset < 0) return E_OUTOFMEMORY;

    const bool line = mode == GL_LINES || mode == GL_LINE_STRIP;
    const bool smooth = line && CanSmoothLines();
    // Also switches smoothing off for the first triangles after smoothed lines, so that they get
    // the caller's blending back.
    if (smooth != smoothing_) SetLineSmoothing(smooth);

    GLSceneProgram& program = texture_ != 0 ? texturedProgram_ : flatProgram_;
    if (program.Id() != programInUse_) {
        programInUse_ = program.Id();
        gl_->glUseProgram(programInUse_);
    }
    UpdateTransform();
    program.SetTransform(gl_, &worldViewProjection_.m[0][0], transformSerial_);
    program.SetEmissive(gl_, emissive_);
    // While smoothing replaces the constant factor, that factor has to travel in alpha: 0x80 gives
    // about 0.502. Otherwise alpha is 1, so an unblended smoothed line fades by coverage alone.
    program.SetAlpha(gl_, smooth && blendEnabled_ ? Channel(blendFactor_, 24) : 1.0f);
    gl_->glDrawArrays(mode, static_cast<GLint>(offset / static_cast<std::ptrdiff_t>(kVertexSize)),
                      static_cast<GLsizei>(count));
    return S_OK;
}

HRESULT GLDevice::CreateTextureFromFile(const std::string& path, TextureRef& out, std::string* notice)
{
    out.reset();
    if (notice) notice->clear();
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    GLint largest = 0;
    gl_->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A limit of 16384 gives 4096 and one of 2048 gives 2048; if the query yields nothing,
    // MaxTextureSide applies.
    const int maxSide = largest > 0 ? std::min<int>(largest, MaxTextureSide) : MaxTextureSide;
    const TextureImage read = ReadTextureImage(QString::fromStdString(path), maxSide);
    // Passed on before the image is checked, so the caller learns the reason for a failure, and of
    // any problem noted with an image that did load.
    if (notice) *notice = read.problem.toStdString();
    if (read.image.isNull()) return D3DERR_INVALIDCALL;
    auto texture = GLTexture::Upload(read.image);
    if (!texture) return E_OUTOFMEMORY;
    out = std::move(texture);
    return S_OK;
}

HRESULT GLDevice::CreateFont(int height, int weight, const std::string& face, std::unique_ptr<OverlayFont>& out)
{
    out.reset();
    if (!context_ || !context_->isValid()) return D3DERR_DEVICELOST;
    QFont font(QString::fromStdString(face));
    // A negative height is the character height; either way it is a size in pixels.
    if (height != 0) font.setPixelSize(std::abs(height));
    // QFont accepts weights from 1 to 1000; zero or less selects normal weight.
    font.setWeight(static_cast<QFont::Weight>(weight > 0 ? std::clamp(weight, 1, 1000) : int(QFont::Normal)));
    out = std::make_unique<GLOverlayFont>(this, font);
    return S_OK;
}

void GLDevice::DrawOverlayText(const QFont& font, const std::string& text, const RECT& rect, uint32_t format,
                               D3DCOLOR color, float scale)
{
    if (!MakeCurrent()) return;
    // Created at the first text and kept for later ones; MakeBackBuffer drops it when the size
    // changes.
    if (!paintDevice_) paintDevice_ = std::make_unique<QOpenGLPaintDevice>(width_, height_);
    // QPainter sets only what it needs: culling and depth testing of the scene would hide its quads.
    gl_->glDisable(GL_CULL_FACE);
    gl_->glDisable(GL_DEPTH_TEST);
    gl_->glDisable(GL_LINE_SMOOTH);
    // Unbinds the scene's vertex array, so attribute changes made while painting cannot land in
    // it.
    gl_->glBindVertexArray(0);
    {
        // The inner block ends the painter before ApplyAllState runs; a painter still active could
        // send more OpenGL commands and upset the restored state.
        QPainter painter(paintDevice_.get());
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Applies to the rectangle as well: with scale 2, a rectangle starting at (10, 10) starts
        // at pixel (20, 20).
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(
            QColor(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF), int((color >> 24) & 0xFF)));
        // Of the format flags only DT_WORDBREAK has an effect; text is placed at the top left in
        // any case.
        int flags = Qt::AlignLeft | Qt::AlignTop;
        if ((format & DT_WORDBREAK) != 0) flags |= Qt::TextWordWrap;
        painter.drawText(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), flags,
                         QString::fromStdString(text));
    }
    // QPainter leaves its own program, vertex array, blending and depth state behind.
    ApplyAllState();
}

// The caller must keep the rows within the buffer's height and provide the memory; neither is
// checked.
bool GLDevice::ReadBackBufferRows(int first, int count, std::uint8_t* rgba)
{
    if (!MakeCurrent()) return false;
    // With a pack buffer bound, OpenGL would take the pointer as an offset into that buffer.
    gl_->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // Pixels are 4 bytes, so rows are always multiples of 4 and follow each other without padding.
    gl_->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // The order the buffer holds: a plain copy on a software renderer.
    gl_->glReadPixels(0, first, width_, count, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return true;
}

// When the read fails, out is left untouched.
HRESULT GLDevice::GetBackBuffer(Surface& out)
{
    std::vector<std::uint8_t> bottomUp(4 * static_cast<std::size_t>(width_) * height_);
    if (!ReadBackBufferRows(0, height_, bottomUp.data())) return D3DERR_DEVICELOST;
    out.width = width_;
    out.height = height_;
    out.pixels.resize(static_cast<std::size_t>(width_) * height_);
    // OpenGL's first row is the bottom one. The back buffer has no alpha of its own.
    for (int y = 0; y < height_; ++y) {
        // Flips the rows: at 2 x 3 pixels, y = 0 reads row 2, starting at byte 4 * 2 * 2 = 16.
        const std::uint8_t* source = bottomUp.data() + 4 * static_cast<std::size_t>(height_ - 1 - y) * width_;
        uint32_t* target = out.pixels.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x, source += 4)
            target[x] = 0xFF000000u | uint32_t{source[0]} << 16 | uint32_t{source[1]} << 8 | source[2];
    }
    return S_OK;
}

}  // namespace d3d
