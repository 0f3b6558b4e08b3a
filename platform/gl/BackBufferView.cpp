#include "BackBufferView.h"

#include "GLDevice.h"
#include "GLSurfaceFormat.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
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

// Box filter: each widget pixel covers a rectangle of back-buffer texels (scale texels per
// pixel); every texel in it counts by the area it shares with the pixel. The loop counts are
// constants of the program (TAPS_X, TAPS_Y, defined when it is built for a scale), so the
// shader compiler unrolls them: a software renderer runs loops of varying length slowly.
// Footprints too large to unroll (a tiny view) loop over the uniform taps instead.
const char* const kFragmentShader = R"(
uniform sampler2D source;
uniform vec2 scale;
uniform ivec2 taps;
out vec4 color;
void main()
{
    vec2 low = floor(gl_FragCoord.xy) * scale;
    vec2 high = low + scale;
    ivec2 last = textureSize(source, 0) - 1;
    ivec2 first = ivec2(floor(low));
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int j = 0; j < TAPS_Y; ++j) {
        int y = first.y + j;
        float wy = max(0.0, min(high.y, float(y + 1)) - max(low.y, float(y)));
        for (int i = 0; i < TAPS_X; ++i) {
            int x = first.x + i;
            float w = wy * max(0.0, min(high.x, float(x + 1)) - max(low.x, float(x)));
            sum += w * texelFetch(source, min(ivec2(x, y), last), 0).rgb;
            total += w;
        }
    }
    color = vec4(total > 0.0 ? sum / total : vec3(0.0), 1.0);
}
)";

}  // namespace

BackBufferView::BackBufferView(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(ChordSurfaceFormat());
}

BackBufferView::~BackBufferView()
{
    // The context outlives this object a little; it must not call back into it.
    if (context() != nullptr) disconnect(context(), nullptr, this, nullptr);
    ReleaseContextResources();
}

void BackBufferView::SetSource(GLDevice* device)
{
    source_ = device;
    update();
}

void BackBufferView::initializeGL()
{
    // A new context may come with a new window; what the old one held went with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &BackBufferView::ReleaseContextResources,
            Qt::UniqueConnection);
    QOpenGLExtraFunctions* gl = context()->extraFunctions();
    gl->glGenVertexArrays(1, &vertexArray_);
    // texelFetch reads exact texels; a non-mipmap filter keeps the texture complete whatever
    // its own parameters say.
    gl->glGenSamplers(1, &sampler_);
    gl->glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool BackBufferView::UseProgramFor(int tapsX, int tapsY)
{
    constexpr int kMostUnrolledTaps = 12;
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
            qWarning("Back buffer view shader failed: %s", qPrintable(program_->log()));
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
    context()->extraFunctions()->glUniform2i(tapsLocation_, tapsX, tapsY);
    return true;
}

void BackBufferView::ReleaseContextResources()
{
    makeCurrent();
    ReleaseGL();
    doneCurrent();
}

void BackBufferView::ReleaseGL()
{
    if (context() != nullptr) {
        if (vertexArray_ != 0) context()->extraFunctions()->glDeleteVertexArrays(1, &vertexArray_);
        if (sampler_ != 0) context()->extraFunctions()->glDeleteSamplers(1, &sampler_);
    }
    vertexArray_ = 0;
    sampler_ = 0;
    program_.reset();
}

void BackBufferView::paintGL()
{
    QOpenGLExtraFunctions* gl = context()->extraFunctions();
    const GLDevice* device = source_.data();
    const bool canShow = device != nullptr && device->Context() != nullptr && device->BackBufferTexture() != 0 &&
                         QOpenGLContext::areSharing(context(), device->Context());
    const qreal ratio = devicePixelRatioF();
    const int targetWidth = qMax(1, qRound(width() * ratio));
    const int targetHeight = qMax(1, qRound(height() * ratio));
    const float scaleX = float(canShow ? device->BackBufferWidth() : 1) / float(targetWidth);
    const float scaleY = float(canShow ? device->BackBufferHeight() : 1) / float(targetHeight);
    // A footprint s texels long starting anywhere touches at most ceil(s) + 1 texels.
    if (!canShow || !UseProgramFor(int(std::ceil(scaleX)) + 1, int(std::ceil(scaleY)) + 1)) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    gl->glViewport(0, 0, targetWidth, targetHeight);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_BLEND);
    gl->glDisable(GL_CULL_FACE);
    gl->glUniform2f(scaleLocation_, scaleX, scaleY);
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, device->BackBufferTexture());
    gl->glBindSampler(0, sampler_);
    gl->glBindVertexArray(vertexArray_);
    gl->glDrawArrays(GL_TRIANGLES, 0, 3);
    gl->glBindVertexArray(0);
    gl->glBindSampler(0, 0);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    program_->release();
}
