#include "OpenGLSetup.h"

#include "platform/gl/GLSurfaceFormat.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

void PrepareOpenGL()
{
    QSurfaceFormat::setDefaultFormat(ChordSurfaceFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
