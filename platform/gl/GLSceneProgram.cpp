#include "GLSceneProgram.h"

#include <QOpenGLFunctions_3_3_Core>

namespace d3d {

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texCoord;
uniform mat4 worldViewProjection;
out vec2 uv;
void main()
{
    // The projection gives depth 0..w; OpenGL clips at -w..w.
    vec4 p = worldViewProjection * vec4(position, 1.0);
    gl_Position = vec4(p.xy, 2.0 * p.z - p.w, p.w);
    uv = texCoord;
}
)";

// Alpha matters only to smoothed lines, whose coverage the rasterizer multiplies into it.
const char* const kFlatFragmentShader = R"(#version 330 core
uniform vec3 emissive;
uniform float alpha;
out vec4 color;
void main()
{
    color = vec4(emissive, alpha);
}
)";

const char* const kTexturedFragmentShader = R"(#version 330 core
uniform vec3 emissive;
uniform float alpha;
uniform sampler2D stage0;
in vec2 uv;
out vec4 color;
void main()
{
    color = vec4(emissive * texture(stage0, uv).rgb, alpha);
}
)";

}  // namespace

bool GLSceneProgram::Build(bool textured, QString& error)
{
    program_ = std::make_unique<QOpenGLShaderProgram>();
    const bool built = program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
        program_->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          textured ? kTexturedFragmentShader : kFlatFragmentShader) &&
        program_->link();
    if (!built) {
        error = program_->log();
        program_.reset();
        return false;
    }
    transformLocation_ = program_->uniformLocation("worldViewProjection");
    emissiveLocation_ = program_->uniformLocation("emissive");
    alphaLocation_ = program_->uniformLocation("alpha");
    if (textured) {
        program_->bind();
        program_->setUniformValue("stage0", 0);
        program_->release();
    }
    Invalidate();
    return true;
}

void GLSceneProgram::SetTransform(QOpenGLFunctions_3_3_Core* gl, const float* matrix, std::uint64_t serial)
{
    if (serial == transformSerial_) return;
    // The row-vector matrix read column by column is its transpose: exactly the
    // column-vector matrix the shader multiplies with.
    gl->glUniformMatrix4fv(transformLocation_, 1, GL_FALSE, matrix);
    transformSerial_ = serial;
}

void GLSceneProgram::SetEmissive(QOpenGLFunctions_3_3_Core* gl, const std::array<float, 3>& rgb)
{
    if (rgb == emissive_) return;
    gl->glUniform3f(emissiveLocation_, rgb[0], rgb[1], rgb[2]);
    emissive_ = rgb;
}

void GLSceneProgram::SetAlpha(QOpenGLFunctions_3_3_Core* gl, float alpha)
{
    if (alpha == alpha_) return;
    gl->glUniform1f(alphaLocation_, alpha);
    alpha_ = alpha;
}

void GLSceneProgram::Invalidate()
{
    transformSerial_ = 0;
    emissive_ = {-1, -1, -1};
    alpha_ = -1;
}

}  // namespace d3d
