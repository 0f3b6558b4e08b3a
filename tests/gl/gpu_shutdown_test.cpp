// However the process ends, no OpenGL object is deleted after Qt's own state is gone.
// Needs an X display (xcb platform) with OpenGL.
#include "app/GpuShutdown.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// What Qt does when the X connection breaks: exit(1) from inside the event loop, with the
// application object and the device alive and the store's textures loaded. Any other exit
// code tells what did not work out before that.
[[noreturn]] void ExitFromTheEventLoopWithTexturesLoaded()
{
    InstallGpuShutdown();
    GLDirect3D direct3d;
    PresentParameters params;
    params.BackBufferWidth = 64;
    params.BackBufferHeight = 64;
    std::unique_ptr<Device> device;
    if (FAILED(direct3d.CreateDevice(params, device)) || !device) std::_Exit(3);

    QTemporaryDir dir;
    const QString path = dir.filePath("texture.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path)) std::_Exit(4);
    for (TextureRef* slot : {&Params.PipeTexture, &Params.WTexture, &Params.UnitTexture})
        if (FAILED(device->CreateTextureFromFile(path.toStdString(), *slot))) std::_Exit(5);
    dir.remove();

    QTimer::singleShot(0, [] { std::exit(1); });
    QCoreApplication::exec();
    std::_Exit(6);
}

TEST(GpuShutdown, ExitFromInsideQtWithTexturesInTheStoreEndsWithItsOwnCode)
{
    // The child starts afresh with its own application object, as the program does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitFromTheEventLoopWithTexturesLoaded(), ::testing::ExitedWithCode(1), "");
}

}  // namespace
