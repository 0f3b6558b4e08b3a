#pragma once
// A texture object in an OpenGL share group. It outlives the device that made it as long as
// its share group lives (Qt's global share context keeps it alive for the whole run).
#include "platform/Device.h"

#include <QImage>
#include <QPointer>
#include <qopengl.h>

class QOpenGLContext;
class QOpenGLContextGroup;

namespace d3d {

class GLTexture : public Texture {
public:
    // Uploads the image into a new texture of the current context: point sampling, wrap
    // addressing, one level. The image's top row becomes texture row v = 0.
    static std::shared_ptr<GLTexture> Upload(const QImage& image);

    ~GLTexture() override;
    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    GLuint Id() const { return id_; }
    // The picture the texture shows, for exports of the scene.
    const QImage& Image() const { return image_; }
    // Whether the texture name means this texture in the given context.
    bool UsableIn(const QOpenGLContext* context) const;

private:
    GLTexture(GLuint id, const QImage& image, QOpenGLContext* owner);

    GLuint id_;
    int width_, height_;
    QImage image_;
    QPointer<QOpenGLContextGroup> group_;
    // A context of the same share group that can be made current to delete the texture.
    QPointer<QOpenGLContext> deleter_;
};

}  // namespace d3d
