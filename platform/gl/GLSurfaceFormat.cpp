#include "GLSurfaceFormat.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

QSurfaceFormat ChordSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

bool IsUsableFormat(const QSurfaceFormat& format)
{
    return format.renderableType() == QSurfaceFormat::OpenGL && format.version() >= qMakePair(3, 3);
}

bool OpenGLDrawsOnProcessor()
{
    static const bool onProcessor = [] {
        QOpenGLContext context;
        context.setFormat(ChordSurfaceFormat());
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!context.create() || !context.makeCurrent(&surface)) return false;
        const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        const QByteArray name = QByteArray(renderer != nullptr ? renderer : "").toLower();
        context.doneCurrent();
        return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
    }();
    return onProcessor;
}
