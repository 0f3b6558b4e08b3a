#include "PanelWindow.h"

#include "BackBufferShrink.h"
#include "GLDevice.h"
#include "GLSurfaceFormat.h"
#include "ShrinkShaders.h"

#include "platform/BoxShrink.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPainter>

#include <cmath>

PanelWindow::Presentation PanelWindow::PresentationForRenderer()
{
    return OpenGLDrawsOnProcessor() ? Presentation::Processor : Presentation::OpenGL;
}

PanelWindow::PanelWindow(Presentation presentation) : presentation_(presentation)
{
    if (presentation_ == Presentation::OpenGL) {
        setSurfaceType(QSurface::OpenGLSurface);
        setFormat(ChordSurfaceFormat());
    } else {
        setSurfaceType(QSurface::RasterSurface);
        backingStore_ = std::make_unique<QBackingStore>(this);
    }
    // Input belongs to the widget that holds the window.
    setFlag(Qt::WindowTransparentForInput);
}

PanelWindow::~PanelWindow() { ReleaseGL(); }

void PanelWindow::SetSource(d3d::GLDevice* device)
{
    source_ = device;
    ShowBackBuffer();
}

d3d::GLDevice* PanelWindow::Source() const { return source_.data(); }

void PanelWindow::exposeEvent(QExposeEvent*) { ShowBackBuffer(); }

bool PanelWindow::MakeCurrent()
{
    if (!context_) {
        context_ = std::make_unique<QOpenGLContext>();
        context_->setFormat(ChordSurfaceFormat());
        context_->setShareContext(QOpenGLContext::globalShareContext());
        if (!context_->create() || !IsUsableFormat(context_->format())) {
            context_.reset();
            return false;
        }
    }
    if (!context_->makeCurrent(this)) return false;
    if (vertexArray_ == 0) {
        QOpenGLExtraFunctions* gl = context_->extraFunctions();
        gl->glGenVertexArrays(1, &vertexArray_);
        gl->glGenSamplers(1, &sampler_);
        gl->glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return true;
}

QSize PanelWindow::DevicePixelSize() const
{
    const qreal ratio = devicePixelRatio();
    return {qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio))};
}

void PanelWindow::ShowBackBuffer()
{
    if (!isExposed()) return;
    if (presentation_ == Presentation::Processor) {
        ShowThroughBackingStore();
        return;
    }
    if (!MakeCurrent()) return;
    const QSize pixels = DevicePixelSize();
    DrawShrunk(pixels.width(), pixels.height());
    context_->swapBuffers(this);
}

void PanelWindow::ShrinkInto(QImage& image)
{
    if (d3d::GLDevice* device = source_.data(); device == nullptr || !ShrinkBackBuffer(*device, image, band_))
        image.fill(Qt::black);
}

void PanelWindow::ShowThroughBackingStore()
{
    const QRect area(QPoint(0, 0), size());
    if (backingStore_->size() != size()) backingStore_->resize(size());
    backingStore_->beginPaint(area);
    QPaintDevice* paintDevice = backingStore_->paintDevice();
    auto* image = paintDevice->devType() == QInternal::Image ? static_cast<QImage*>(paintDevice) : nullptr;
    const bool direct = image != nullptr && image->size() == DevicePixelSize() &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
         image->format() == QImage::Format_ARGB32_Premultiplied);
    if (direct) {
        // Straight into the store's own pixels: no copy on the way.
        ShrinkInto(*image);
    } else {
        QImage shrunk(DevicePixelSize(), QImage::Format_RGB32);
        ShrinkInto(shrunk);
        QPainter painter(paintDevice);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area, shrunk);
    }
    backingStore_->endPaint();
    backingStore_->flush(area);
}

QImage PanelWindow::Grab()
{
    const QSize pixels = DevicePixelSize();
    if (presentation_ == Presentation::Processor) {
        QImage image(pixels, QImage::Format_RGB32);
        ShrinkInto(image);
        return image;
    }
    if (!MakeCurrent()) return {};
    const int width = pixels.width(), height = pixels.height();
    QOpenGLFramebufferObject target(width, height);
    if (!target.bind()) return {};
    DrawShrunk(width, height);
    QImage image = target.toImage();
    target.release();
    return image;
}

bool PanelWindow::UseProgramFor(int tapsX, int tapsY)
{
    constexpr int kMostUnrolledTaps = 6;
    const int unrolledX = tapsX <= kMostUnrolledTaps ? tapsX : 0;  // 0: a loop over the uniform
    const int unrolledY = tapsY <= kMostUnrolledTaps ? tapsY : 0;
    if (!program_ || unrolledX != tapsX_ || unrolledY != tapsY_) {
        program_ = std::make_unique<QOpenGLShaderProgram>();
        tapsX_ = unrolledX;
        tapsY_ = unrolledY;
        const QByteArray fragment = "#version 330 core\n#define TAPS_X " +
            (unrolledX != 0 ? QByteArray::number(unrolledX) : "taps.x") + "\n#define TAPS_Y " +
            (unrolledY != 0 ? QByteArray::number(unrolledY) : "taps.y") + "\n" + kBoxShrinkShader;
        if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kShrinkVertexShader) ||
            !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program_->link()) {
            qWarning("Panel shader failed: %s", qPrintable(program_->log()));
            program_.reset();
            return false;
        }
        program_->bind();
        program_->setUniformValue("source", 0);
        scaleLocation_ = program_->uniformLocation("scale");
        tapsLocation_ = program_->uniformLocation("taps");
    } else if (!program_->bind()) {
        return false;
    }
    context_->extraFunctions()->glUniform2i(tapsLocation_, tapsX, tapsY);
    return true;
}

bool PanelWindow::UseHalfAgainProgram(int texelsX, int texelsY)
{
    if (!halfAgainProgram_) {
        halfAgainProgram_ = std::make_unique<QOpenGLShaderProgram>();
        if (!halfAgainProgram_->addShaderFromSourceCode(QOpenGLShader::Vertex, kShrinkVertexShader) ||
            !halfAgainProgram_->addShaderFromSourceCode(QOpenGLShader::Fragment, kHalfAgainShrinkShader) ||
            !halfAgainProgram_->link()) {
            qWarning("Panel shader failed: %s", qPrintable(halfAgainProgram_->log()));
            halfAgainProgram_.reset();
            return false;
        }
        halfAgainProgram_->bind();
        halfAgainProgram_->setUniformValue("source", 0);
        texelLocation_ = halfAgainProgram_->uniformLocation("texel");
    } else if (!halfAgainProgram_->bind()) {
        return false;
    }
    context_->extraFunctions()->glUniform2f(texelLocation_, 1.0f / float(texelsX), 1.0f / float(texelsY));
    return true;
}

void PanelWindow::DrawShrunk(int width, int height)
{
    QOpenGLExtraFunctions* gl = context_->extraFunctions();
    const d3d::GLDevice* device = source_.data();
    const bool canShow = device != nullptr && device->Context() != nullptr && device->BackBufferTexture() != 0 &&
        QOpenGLContext::areSharing(context_.get(), device->Context());
    const int texelsX = canShow ? device->BackBufferWidth() : 1, texelsY = canShow ? device->BackBufferHeight() : 1;
    // The frame loop's proportion, every frame of the panel; an odd window size leaves half a
    // texel over at the far edge, not shown.
    const float scaleX = float(BoxFootprint(texelsX, width)), scaleY = float(BoxFootprint(texelsY, height));
    // A footprint s texels long starting anywhere touches at most ceil(s) + 1 texels, read
    // two at a time.
    const auto pairs = [](float scale) { return (int(std::ceil(scale)) + 2) / 2; };
    gl->glViewport(0, 0, width, height);
    const bool fixed = scaleX == 1.5f && scaleY == 1.5f;
    if (!canShow || !(fixed ? UseHalfAgainProgram(texelsX, texelsY) : UseProgramFor(pairs(scaleX), pairs(scaleY)))) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_BLEND);
    gl->glDisable(GL_CULL_FACE);
    if (!fixed) gl->glUniform2f(scaleLocation_, scaleX, scaleY);
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, device->BackBufferTexture());
    gl->glBindSampler(0, sampler_);
    gl->glBindVertexArray(vertexArray_);
    gl->glDrawArrays(GL_TRIANGLES, 0, 3);
    gl->glBindVertexArray(0);
    gl->glBindSampler(0, 0);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    (fixed ? halfAgainProgram_ : program_)->release();
}

void PanelWindow::ReleaseGL()
{
    if (context_ && context_->makeCurrent(this)) {
        QOpenGLExtraFunctions* gl = context_->extraFunctions();
        if (vertexArray_ != 0) gl->glDeleteVertexArrays(1, &vertexArray_);
        if (sampler_ != 0) gl->glDeleteSamplers(1, &sampler_);
        program_.reset();
        halfAgainProgram_.reset();
        context_->doneCurrent();
    }
    program_.reset();
    halfAgainProgram_.reset();
    vertexArray_ = 0;
    sampler_ = 0;
    context_.reset();
}
