#pragma once
// A native window that shows a device's back buffer shrunk onto it. The back buffer is drawn
// with more pixels than the window has; each window pixel averages the back-buffer texels under
// it (the exact box filter), so one-pixel lines stay whole instead of dotted.
//
// Two ways to get there, chosen when the window is made:
// - OpenGL: a fragment program filters the back buffer into the window's own buffer (bilinear
//   taps, each weighing two neighbouring texels: one a pixel at the frame loop's 1.5 texels a
//   pixel), then the buffers swap. Where the platform paces swaps by the display, so it paces
//   the frames.
// - Processor: the back buffer is read back and filtered by the processor into the window's
//   raster backing store. On a renderer that itself runs on the processor reading is a copy,
//   and the filter costs a fifth of the same work as a fragment program there.
//
// It lives inside a widget through a window container and is transparent for input: mouse
// and keyboard go to the widgets as if it were not there.
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <vector>

namespace d3d {
class GLDevice;
}
class QBackingStore;
class QOpenGLContext;
class QOpenGLShaderProgram;

class PanelWindow : public QWindow {
    Q_OBJECT

public:
    enum class Presentation { OpenGL, Processor };
    // The way that suits the renderer: on the processor where OpenGL draws there.
    static Presentation PresentationForRenderer();

    explicit PanelWindow(Presentation presentation = PresentationForRenderer());
    ~PanelWindow() override;

    // The device whose back buffer is shown; nullptr shows black.
    void SetSource(d3d::GLDevice* device);
    d3d::GLDevice* Source() const;

    Presentation Shows() const { return presentation_; }

    // Draws the back buffer onto the window and shows it, when the window is on the screen.
    void ShowBackBuffer();
    // What the window shows, drawn once more into an image of its size in device pixels.
    QImage Grab();

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    QSize DevicePixelSize() const;
    // The processor's way: the source shrunk into an image of 0xffRRGGBB pixels; black with none.
    void ShrinkInto(QImage& image);
    void ShowThroughBackingStore();

    bool MakeCurrent();
    // Draws into the bound framebuffer, width x height pixels.
    void DrawShrunk(int width, int height);
    // Binds the filter program built for footprints of tapsX x tapsY tap pairs.
    bool UseProgramFor(int tapsX, int tapsY);
    // Binds the program for 1.5 back-buffer texels a window pixel each way.
    bool UseHalfAgainProgram(int texelsX, int texelsY);
    void ReleaseGL();

    const Presentation presentation_;
    QPointer<d3d::GLDevice> source_;
    std::unique_ptr<QBackingStore> backingStore_;
    std::vector<std::uint8_t> band_;  // back-buffer rows at hand while shrinking
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    std::unique_ptr<QOpenGLShaderProgram> halfAgainProgram_;
    unsigned vertexArray_ = 0;
    unsigned sampler_ = 0;
    int scaleLocation_ = -1;
    int tapsLocation_ = -1;
    int texelLocation_ = -1;
    int tapsX_ = 0, tapsY_ = 0;  // unrolled loop counts of program_; 0 when not unrolled
};
