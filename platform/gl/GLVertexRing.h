#pragma once
// A large vertex buffer that each draw's vertices are streamed into, one after another.
// Writes go to unused space with an unsynchronized map, so no draw waits for an earlier one;
// when the buffer is full its storage is orphaned and writing starts again at the front.
// On a software renderer this decides the frame rate more than anything else.
#include <qopengl.h>

#include <cstddef>

class QOpenGLFunctions_3_3_Core;

namespace d3d {

class GLVertexRing {
public:
    // Creates the buffer in the current context and leaves it bound to GL_ARRAY_BUFFER.
    bool Create(QOpenGLFunctions_3_3_Core* gl, std::size_t capacity);
    // Deletes the buffer; the context must be current.
    void Destroy();

    GLuint Buffer() const { return buffer_; }

    // Copies size bytes into the buffer (binding it to GL_ARRAY_BUFFER) and returns the byte
    // offset they start at, a multiple of alignment; -1 when the buffer cannot be written.
    std::ptrdiff_t Append(const void* data, std::size_t size, std::size_t alignment);

private:
    bool Orphan(std::size_t capacity);

    QOpenGLFunctions_3_3_Core* gl_ = nullptr;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

}  // namespace d3d
