// Renders the default project from the scene editor's preset directions into PNG files,
// for looking at the scene without driving the window: `render-views <folder> [WxH]`.
// Without a size the pictures are the main window's panel at its design size, drawn at 1.5 x
// its pixels and shrunk as the panel shows them; with one they are drawn at that size.
// Needs an X display with OpenGL (for instance under xvfb-run).
#include "engine/FrameLoop.h"
#include "engine/OpenGLSetup.h"
#include "engine/ScenePicture.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "model/ProjectInputs.h"
#include "platform/qt/DataFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    PrepareOpenGL();
    QGuiApplication app(argc, argv);
    const QRegularExpressionMatch size =
        QRegularExpression("^(\\d+)x(\\d+)$").match(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (argc < 2 || argc > 3 || (argc == 3 && !size.hasMatch())) {
        std::fprintf(stderr, "usage: render-views <folder> [WxH]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    const QSize panel = size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize(755, 640);
    const QSize drawn = size.hasMatch() ? panel : panel * 1.5;

    FrameLoop loop(FrameLoop::OpenGL());
    if (!loop.Start()) {
        std::fprintf(stderr, "Error initializing Direct3D...\n");
        return 1;
    }
    loop.Textures().LoadDefaults(DataFolder().toStdString());
    loop.panelSize = [panel](int& w, int& h) { w = panel.width(), h = panel.height(); };

    // The store as the editors leave it at start.
    DeriveStore(ProjectInputs{}, Params);

    int written = 0;
    const auto render = [&](const QString& name) {
        QImage picture;
        QString error;
        RenderPicture(loop, PictureFrame{drawn, panel}, picture, error);
        const QImage shown = picture.scaled(panel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (shown.save(folder + name + ".png")) ++written;
    };
    render("start");
    for (const PresetView& view : PresetViews()) {
        ApplyPresetView(view, Params, panel.width(), panel.height());
        render(view.name);
    }
    std::printf("%d pictures in %s\n", written, qPrintable(folder));
    return written == 1 + int(PresetViews().size()) ? 0 : 1;
}
