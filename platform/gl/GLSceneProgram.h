#pragma once
// The two shader programs that stand in for fixed-function lighting with no lights and zero
// ambient: every surface shows its material's emissive colour, times the stage-0 texture
// where one is bound. Two small programs are faster on a software renderer than one with a
// switch.
#include <QOpenGLShaderProgram>

#include <array>
#include <cstdint>
#include <memory>

class QOpenGLFunctions_3_3_Core;

namespace d3d {

// Vertex attribute locations of the scene vertex (the normal is not read).
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kTexCoordAttribute = 2;

class GLSceneProgram {
public:
    // Compiles and links in the current context; false (with the log in `error`) on failure.
    bool Build(bool textured, QString& error);

    GLuint Id() const { return program_ ? program_->programId() : 0; }
    // Uploads what changed since the last draw with this program; the program must be in use.
    void SetTransform(QOpenGLFunctions_3_3_Core* gl, const float* matrix, std::uint64_t serial);
    void SetEmissive(QOpenGLFunctions_3_3_Core* gl, const std::array<float, 3>& rgb);
    void SetAlpha(QOpenGLFunctions_3_3_Core* gl, float alpha);
    // Forgets what was uploaded, so the next draw uploads everything again.
    void Invalidate();
    void Destroy() { program_.reset(); }

private:
    std::unique_ptr<QOpenGLShaderProgram> program_;
    GLint transformLocation_ = -1;
    GLint emissiveLocation_ = -1;
    GLint alphaLocation_ = -1;
    std::uint64_t transformSerial_ = 0;
    std::array<float, 3> emissive_{-1, -1, -1};
    float alpha_ = -1;
};

}  // namespace d3d
