#pragma once
// The OpenGL context every part of the program asks for: 3.3 core with GLSL 330.
#include <QSurfaceFormat>

// Deprecated functions stay allowed: a forward-compatible core context rejects some line state.
// Setting this as the default format before the application object is created makes Qt's
// global share context match the contexts of the device and the view.
QSurfaceFormat ChordSurfaceFormat();

// True when a context of this format can run the device's shaders.
bool IsUsableFormat(const QSurfaceFormat& format);

// True when OpenGL draws on the processor (Mesa's llvmpipe, softpipe or swrast), asked once of
// a small context of the program's format; needs a QGuiApplication.
bool OpenGLDrawsOnProcessor();
