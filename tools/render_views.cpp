// Renders the default project from the scene editor's preset directions into PNG files,
// for looking at the scene without driving the window: `render-views <folder>`.
// Needs an X display with OpenGL (for instance under xvfb-run).
#include "platform/qt/DataFolder.h"
#include "engine/ScenePicture.h"
#include "editors/PipeUnit.h"
#include "editors/SceneUnit.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"
#include "platform/gl/GLSurfaceFormat.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSurfaceFormat>

#include <cstdio>

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(ChordSurfaceFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-views <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";

    FrameLoop loop([] { return std::unique_ptr<Direct3D>(new GLDirect3D); });
    if (FAILED(loop.InitDevice())) {
        std::fprintf(stderr, "Error initializing Direct3D...\n");
        return 1;
    }
    loop.Textures().LoadDefaults(DataFolder().toStdString());
    // The main window's panel at its design size.
    loop.panelSize = [](int& w, int& h) { w = 755, h = 640; };

    TPipeForm pipe(&loop.Textures());
    TSceneForm scene;
    Params.ParamsActive = 1;
    pipe.UpDateParams(nullptr);
    scene.UpDateParams(nullptr);

    int written = 0;
    const auto render = [&](const QString& name) {
        // As the panel shows it: drawn at 1.5 x its pixels, then shrunk.
        Surface picture;
        RenderPicture(loop, PictureFrame{QSize(755, 640) * 1.5, QSize(755, 640)}, picture);
        const QImage shown = PictureImage(picture).scaled(755, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (shown.save(folder + name + ".png")) ++written;
    };
    render("start");
    for (QPushButton* button : scene.findChildren<QPushButton*>()) {
        if (!button->objectName().startsWith("BitBtn")) continue;
        button->click();
        render(button->objectName() + "-" + button->text());
    }
    std::printf("%d pictures in %s\n", written, qPrintable(folder));
    return written > 0 ? 0 : 1;
}
