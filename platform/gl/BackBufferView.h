#pragma once
// Shows a device's back buffer stretched over the whole widget. Downscaling averages every
// back-buffer texel under each widget pixel, so one-pixel lines stay whole instead of dotted.
#include <QOpenGLWidget>
#include <QPointer>

#include <memory>

class GLDevice;
class QOpenGLShaderProgram;

class BackBufferView : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit BackBufferView(QWidget* parent = nullptr);
    ~BackBufferView() override;

    // The device whose back buffer is shown; nullptr shows black.
    void SetSource(GLDevice* device);
    GLDevice* Source() const { return source_.data(); }

protected:
    void initializeGL() override;
    void paintGL() override;

private slots:
    void ReleaseContextResources();

private:
    // Binds the filter program built for footprints of tapsX x tapsY texels.
    bool UseProgramFor(int tapsX, int tapsY);
    void ReleaseGL();

    QPointer<GLDevice> source_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    unsigned vertexArray_ = 0;
    unsigned sampler_ = 0;
    int scaleLocation_ = -1;
    int tapsLocation_ = -1;
    int tapsX_ = 0, tapsY_ = 0;  // unrolled loop counts of program_; 0 when not unrolled
};
