#include "GLTexture.h"

#include <QCoreApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>

namespace d3d {

std::shared_ptr<GLTexture> GLTexture::Upload(const QImage& image)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr || image.isNull()) return nullptr;
    QOpenGLFunctions* gl = context->functions();

    GLint maxSize = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    if (maxSize > 0 && (pixels.width() > maxSize || pixels.height() > maxSize))
        pixels = pixels.scaled(std::min(pixels.width(), maxSize), std::min(pixels.height(), maxSize));

    GLuint id = 0;
    gl->glGenTextures(1, &id);
    if (id == 0) return nullptr;
    GLint previous = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    gl->glBindTexture(GL_TEXTURE_2D, id);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows go up top row first, so texture coordinate v = 0 addresses the image's top row.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.constBits());
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl->glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return std::shared_ptr<GLTexture>(new GLTexture(id, image, context));
}

GLTexture::GLTexture(GLuint id, const QImage& image, QOpenGLContext* owner)
    : id_(id), width_(image.width()), height_(image.height()), image_(image), group_(owner->shareGroup())
{
    QOpenGLContext* global = QOpenGLContext::globalShareContext();
    deleter_ = (global != nullptr && QOpenGLContext::areSharing(global, owner)) ? global : owner;
}

bool GLTexture::UsableIn(const QOpenGLContext* context) const
{
    return context != nullptr && !group_.isNull() && context->shareGroup() == group_.data();
}

GLTexture::~GLTexture()
{
    // Once the share group is gone (or the application with it) the texture went with it.
    if (QCoreApplication::instance() == nullptr || group_.isNull()) return;

    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (UsableIn(current)) {
        current->functions()->glDeleteTextures(1, &id_);
        return;
    }
    if (deleter_.isNull()) return;

    // No context of the group is current: borrow one for the deletion and put things back.
    QSurface* previousSurface = current != nullptr ? current->surface() : nullptr;
    QOffscreenSurface surface;
    surface.setFormat(deleter_->format());
    surface.create();
    if (deleter_->makeCurrent(&surface)) {
        deleter_->functions()->glDeleteTextures(1, &id_);
        deleter_->doneCurrent();
    }
    if (current != nullptr && previousSurface != nullptr) current->makeCurrent(previousSurface);
}

}  // namespace d3d
