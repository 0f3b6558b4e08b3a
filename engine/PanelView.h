#pragma once
// The native window inside the drawing panel that shows a frame loop's pictures: each frame the
// loop presents goes onto it at once, shrunk by OpenGL or, where OpenGL itself draws on the
// processor, by the processor (where the platform paces OpenGL's buffer swaps by the display,
// so do the frames).
#include <QImage>
#include <QPointer>

class FrameLoop;
class PanelWindow;
class QWindow;

class PanelView {
public:
    PanelView();

    // The window, for a window container that takes it over.
    QWindow* Window() const;
    // Shows the loop's device from now on, whichever device the loop has (a lost device is
    // made anew): call after every pass of the loop.
    void Follow(FrameLoop& loop);
    // Shows black, before the loop's device goes.
    void Detach();
    // What the window shows, drawn once more into an image of its size in device pixels.
    QImage Grab();

private:
    QPointer<PanelWindow> window_;
};
