#pragma once
// A native OpenGL window that shows a device's back buffer shrunk onto it. The back buffer
// is drawn with more pixels than the window has; each window pixel averages the back-buffer
// texels under it (a box filter read with bilinear taps, each tap weighing two neighbouring
// texels), so one-pixel lines stay whole instead of dotted. At the frame loop's 1.5 texels a
// pixel that takes one tap a pixel.
//
// It lives inside a widget through a window container and is transparent for input: mouse
// and keyboard go to the widgets as if it were not there.
#include <QPointer>
#include <QWindow>

#include <memory>

class GLDevice;
class QOpenGLContext;
class QOpenGLShaderProgram;

class PanelWindow : public QWindow {
    Q_OBJECT

public:
    PanelWindow();
    ~PanelWindow() override;

    // The device whose back buffer is shown; nullptr shows black.
    void SetSource(GLDevice* device);
    GLDevice* Source() const;

    // Draws the back buffer onto the window and swaps, when the window is on the screen.
    void ShowBackBuffer();
    // What the window shows, drawn once more into an image of its size in device pixels.
    QImage Grab();

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    bool MakeCurrent();
    // Draws into the bound framebuffer, width x height pixels.
    void DrawShrunk(int width, int height);
    // Binds the filter program built for footprints of tapsX x tapsY tap pairs.
    bool UseProgramFor(int tapsX, int tapsY);
    // Binds the program for 1.5 back-buffer texels a window pixel each way.
    bool UseHalfAgainProgram(int texelsX, int texelsY);
    void ReleaseGL();

    QPointer<GLDevice> source_;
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
