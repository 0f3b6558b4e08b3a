#include "GLVertexRing.h"

#include <QOpenGLFunctions_3_3_Core>

#include <cstring>

namespace d3d {

bool GLVertexRing::Create(QOpenGLFunctions_3_3_Core* gl, std::size_t capacity)
{
    gl_ = gl;
    gl_->glGenBuffers(1, &buffer_);
    if (buffer_ == 0) return false;
    gl_->glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    return Orphan(capacity);
}

void GLVertexRing::Destroy()
{
    if (gl_ != nullptr && buffer_ != 0) gl_->glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    capacity_ = used_ = 0;
}

bool GLVertexRing::Orphan(std::size_t capacity)
{
    gl_->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    GLint allocated = 0;
    gl_->glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &allocated);
    if (static_cast<std::size_t>(allocated) != capacity) return false;
    capacity_ = capacity;
    used_ = 0;
    return true;
}

std::ptrdiff_t GLVertexRing::Append(const void* data, std::size_t size, std::size_t alignment)
{
    if (buffer_ == 0 || size == 0 || alignment == 0) return -1;
    gl_->glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    std::size_t offset = (used_ + alignment - 1) / alignment * alignment;
    if (offset + size > capacity_) {
        // Earlier draws may still read the old storage; fresh storage lets them finish.
        const std::size_t capacity = size > capacity_ ? size * 2 : capacity_;
        if (!Orphan(capacity)) return -1;
        offset = 0;
    }
    void* target = gl_->glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size),
                                         GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (target == nullptr) return -1;
    std::memcpy(target, data, size);
    if (gl_->glUnmapBuffer(GL_ARRAY_BUFFER) != GL_TRUE) return -1;
    used_ = offset + size;
    return static_cast<std::ptrdiff_t>(offset);
}

}  // namespace d3d
