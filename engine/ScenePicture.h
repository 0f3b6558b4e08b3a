#pragma once
// Pictures of the scene rendered off screen, as the drawing panel would show them: the picture
// the user saves, and pictures made without any window (command line).
//
// The scene is the one in the parameter store Params (the drawing reads it directly) with the
// textures of the frame loop that renders it: fill both before rendering.
#include "FrameLoop.h"

#include <QImage>
#include <QSize>
#include <QString>

// What a picture shows: the view of a drawing panel of viewSize (in the panel's own pixels),
// drawn at size. The picture's height spans the panel's height, so one millimetre is
// ViewScale x size.height / viewSize.height picture pixels; a picture of other proportions
// than the panel shows more or less at the sides. An empty viewSize means size itself.
struct PictureFrame {
    QSize size;
    QSize viewSize;
};

// A saved picture's size unless the user chooses another: as tall as the back buffer of the
// screen (screenBackBufferHeight, 1.5 x the screen's height) and as wide as the panel's
// proportions give, both shrunk alike to at most maxSide.
QSize DefaultPictureSize(QSize viewSize, int screenBackBufferHeight, int maxSide);

// Renders one frame of the scene on loop's device into out: the back buffer is made
// frame.size for it and left so (a batch run draws nothing more; the window's next frame fits
// it to the panel again, FrameLoop::RenderFrame); nothing is presented and nothing is counted.
// The overlay text (the frame rate) is the panel's and is not drawn. The picture is opaque. False with the reason for a size larger than the device renders, when there is no
// device, or when a drawing step fails.
bool RenderPicture(FrameLoop& loop, const PictureFrame& frame, QImage& out, QString& error);

// The scene's own OpenGL device with no window, for pictures made without the main window.
class OffscreenScene {
public:
    OffscreenScene();
    ~OffscreenScene();

    // Needs a QGuiApplication on a platform with OpenGL 3.3 (an X display, real or virtual, with
    // the xcb platform). False with the reason when there is none.
    bool Create(QString& error);
    // Its textures load on its device: Loop().Textures().LoadDefaults(folder), ...
    FrameLoop& Loop() { return loop_; }
    // Renders the scene in Params; no overlay text.
    bool Render(const PictureFrame& frame, QImage& out, QString& error);

private:
    FrameLoop loop_;
};
