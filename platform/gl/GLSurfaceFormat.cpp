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
        // The application's shared context where there is one (a new context costs a software
        // renderer ten times as much); whatever was current is current again afterwards.
        QOpenGLContext* const previous = QOpenGLContext::currentContext();
        QSurface* const previousSurface = previous != nullptr ? previous->surface() : nullptr;
        QOpenGLContext own;
        QOpenGLContext* context = QOpenGLContext::globalShareContext();
        if (context == nullptr) {
            own.setFormat(ChordSurfaceFormat());
            if (!own.create()) return false;
            context = &own;
        }
        QOffscreenSurface surface;
        surface.setFormat(context->format());
        surface.create();
        QByteArray name;
        if (context->makeCurrent(&surface)) {
            const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
            name = QByteArray(renderer != nullptr ? renderer : "").toLower();
            context->doneCurrent();
        }
        if (previous != nullptr && previousSurface != nullptr) previous->makeCurrent(previousSurface);
        return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
    }();
    return onProcessor;
}
