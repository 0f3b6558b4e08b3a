#include "GLSurfaceFormat.h"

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
