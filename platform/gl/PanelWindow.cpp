#include "PanelWindow.h"

#include "GLDevice.h"
#include "GLSurfaceFormat.h"

#include <QExposeEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <cmath>

namespace {

// One triangle that covers the whole viewport.
const char* const kVertexShader = R"(#version 330 core
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Box filter: each window pixel covers a rectangle of back-buffer texels (scale texels per
// pixel); every texel in it counts by the area it shares with the pixel. Texels are taken in
// pairs along each axis, and one bilinear tap between the two centres, placed by their
// shares, reads both with exactly those weights: a quarter of the reads of one fetch per texel.
// The loop counts are constants of the program (TAPS_X, TAPS_Y, defined when it is built for
// a scale), so the compiler unrolls them: a software renderer runs loops of varying length
// slowly. Footprints too large to unroll (a tiny window) loop over the uniform taps instead.
const char* const kFragmentShader = R"(
uniform sampler2D source;
uniform vec2 scale;
uniform ivec2 taps;
out vec4 color;

float Share(float low, float high, float texel) { return max(0.0, min(high, texel + 1.0) - max(low, texel)); }

void main()
{
    vec2 size = vec2(textureSize(source, 0));
    vec2 low = floor(gl_FragCoord.xy) * scale;
    vec2 high = low + scale;
    vec2 first = floor(low);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int j = 0; j < TAPS_Y; ++j) {
        float y = first.y + float(2 * j);
        float y0 = Share(low.y, high.y, y), y1 = Share(low.y, high.y, y + 1.0);
        float wy = y0 + y1;
        float ty = (y + 0.5 + (wy > 0.0 ? y1 / wy : 0.0)) / size.y;
        for (int i = 0; i < TAPS_X; ++i) {
            float x = first.x + float(2 * i);
            float x0 = Share(low.x, high.x, x), x1 = Share(low.x, high.x, x + 1.0);
            float wx = x0 + x1;
            float tx = (x + 0.5 + (wx > 0.0 ? x1 / wx : 0.0)) / size.x;
            sum += wx * wy * texture(source, vec2(tx, ty)).rgb;
            total += wx * wy;
        }
    }
    color = vec4(total > 0.0 ? sum / total : vec3(0.0), 1.0);
}
)";

// The frame loop's own proportion, 1.5 texels a pixel each way: an even pixel's footprint is
// a whole texel and half the next, an odd one's half a texel and the whole next. One bilinear
// tap a twelfth of a texel off the footprint's centre, towards the whole texel, weighs the
// two 2 : 1, the exact box; a fixed program, cheaper than the general one with one tap pair.
const char* const kHalfAgainShader = R"(#version 330 core
uniform sampler2D source;
uniform vec2 texel;
out vec4 color;

void main()
{
    vec2 pixel = floor(gl_FragCoord.xy);
    vec2 tap = 1.5 * pixel + 0.75 + (1.0 - 2.0 * mod(pixel, 2.0)) / 12.0;
    color = vec4(texture(source, tap * texel).rgb, 1.0);
}
)";

}  // namespace

PanelWindow::PanelWindow()
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(ChordSurfaceFormat());
    // Input belongs to the widget that holds the window.
    setFlag(Qt::WindowTransparentForInput);
}

PanelWindow::~PanelWindow()
{
    ReleaseGL();
}

void PanelWindow::SetSource(GLDevice* device)
{
    source_ = device;
    ShowBackBuffer();
}

GLDevice* PanelWindow::Source() const { return source_.data(); }

void PanelWindow::exposeEvent(QExposeEvent*)
{
    ShowBackBuffer();
}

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

void PanelWindow::ShowBackBuffer()
{
    if (!isExposed() || !MakeCurrent()) return;
    const qreal ratio = devicePixelRatio();
    DrawShrunk(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)));
    context_->swapBuffers(this);
}

QImage PanelWindow::Grab()
{
    if (!MakeCurrent()) return {};
    const qreal ratio = devicePixelRatio();
    const int width = qMax(1, qRound(this->width() * ratio)), height = qMax(1, qRound(this->height() * ratio));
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
        const QByteArray fragment =
            "#version 330 core\n#define TAPS_X " + (unrolledX != 0 ? QByteArray::number(unrolledX) : "taps.x") +
            "\n#define TAPS_Y " + (unrolledY != 0 ? QByteArray::number(unrolledY) : "taps.y") + "\n" +
            kFragmentShader;
        if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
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
        if (!halfAgainProgram_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
            !halfAgainProgram_->addShaderFromSourceCode(QOpenGLShader::Fragment, kHalfAgainShader) ||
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
    const GLDevice* device = source_.data();
    const bool canShow = device != nullptr && device->Context() != nullptr && device->BackBufferTexture() != 0 &&
                         QOpenGLContext::areSharing(context_.get(), device->Context());
    const int texelsX = canShow ? device->BackBufferWidth() : 1, texelsY = canShow ? device->BackBufferHeight() : 1;
    // The frame loop's proportion, every frame of the panel; an odd window size leaves half a
    // texel over at the far edge, not shown.
    const auto halfAgain = [](int texels, int pixels) { return std::abs(texels - 1.5 * pixels) <= 0.5; };
    const float scaleX = float(texelsX) / float(width), scaleY = float(texelsY) / float(height);
    // A footprint s texels long starting anywhere touches at most ceil(s) + 1 texels, read
    // two at a time.
    const auto pairs = [](float scale) { return (int(std::ceil(scale)) + 2) / 2; };
    gl->glViewport(0, 0, width, height);
    const bool fixed = halfAgain(texelsX, width) && halfAgain(texelsY, height);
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
