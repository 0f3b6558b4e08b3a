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
    void ReleaseGL();

    QPointer<GLDevice> source_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    unsigned vertexArray_ = 0;
    int scaleLocation_ = -1;
};
