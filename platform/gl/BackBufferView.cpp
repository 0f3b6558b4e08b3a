#include "BackBufferView.h"

#include "GLDevice.h"
#include "GLSurfaceFormat.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

namespace {

// One triangle that covers the whole viewport.
const char* const kVertexShader = R"(#version 330 core
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Box filter: each widget pixel covers a rectangle of back-buffer texels (scale texels per
// pixel); every texel in it counts by the area it shares with the pixel.
const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D source;
uniform vec2 scale;
out vec4 color;
void main()
{
    vec2 low = floor(gl_FragCoord.xy) * scale;
    vec2 high = low + scale;
    ivec2 last = textureSize(source, 0) - 1;
    ivec2 first = clamp(ivec2(floor(low)), ivec2(0), last);
    ivec2 past = clamp(ivec2(ceil(high)) - 1, ivec2(0), last);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int y = first.y; y <= past.y; ++y) {
        float wy = min(high.y, float(y + 1)) - max(low.y, float(y));
        for (int x = first.x; x <= past.x; ++x) {
            float w = wy * (min(high.x, float(x + 1)) - max(low.x, float(x)));
            sum += w * texelFetch(source, ivec2(x, y), 0).rgb;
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
    program_ = std::make_unique<QOpenGLShaderProgram>();
    if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !program_->link()) {
        qWarning("Back buffer view shader failed: %s", qPrintable(program_->log()));
        program_.reset();
        return;
    }
    program_->bind();
    program_->setUniformValue("source", 0);
    program_->release();
    scaleLocation_ = program_->uniformLocation("scale");
    context()->extraFunctions()->glGenVertexArrays(1, &vertexArray_);
}

void BackBufferView::ReleaseContextResources()
{
    makeCurrent();
    ReleaseGL();
    doneCurrent();
}

void BackBufferView::ReleaseGL()
{
    if (vertexArray_ != 0 && context() != nullptr) context()->extraFunctions()->glDeleteVertexArrays(1, &vertexArray_);
    vertexArray_ = 0;
    program_.reset();
}

void BackBufferView::paintGL()
{
    QOpenGLExtraFunctions* gl = context()->extraFunctions();
    const GLDevice* device = source_.data();
    const bool canShow = device != nullptr && program_ && device->Context() != nullptr &&
                         device->BackBufferTexture() != 0 &&
                         QOpenGLContext::areSharing(context(), device->Context());
    if (!canShow) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const int targetWidth = qMax(1, qRound(width() * ratio));
    const int targetHeight = qMax(1, qRound(height() * ratio));
    gl->glViewport(0, 0, targetWidth, targetHeight);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_BLEND);
    gl->glDisable(GL_CULL_FACE);
    program_->bind();
    gl->glUniform2f(scaleLocation_, float(device->BackBufferWidth()) / float(targetWidth),
                    float(device->BackBufferHeight()) / float(targetHeight));
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, device->BackBufferTexture());
    gl->glBindVertexArray(vertexArray_);
    gl->glDrawArrays(GL_TRIANGLES, 0, 3);
    gl->glBindVertexArray(0);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    program_->release();
}
