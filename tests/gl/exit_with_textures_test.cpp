// However the process ends, no OpenGL object is deleted after Qt's own state is gone: the
// scene's textures belong to the frame loop, which a process ended by exit() never destroys.
// Needs an X display (xcb platform) with OpenGL.
#include "engine/FrameLoop.h"
#include "platform/gl/GLDirect3D.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What Qt does when the X connection breaks: exit(1) from inside the event loop, with the
// application object, the device and the textures alive. Any other exit code tells what did
// not work out before that.
[[noreturn]] void ExitFromTheEventLoopWithTexturesLoaded()
{
    auto loop = std::make_unique<FrameLoop>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::GLDirect3D); });
    if (d3d::FAILED(loop->InitDevice()) || loop->GetDevice() == nullptr) std::_Exit(3);

    QTemporaryDir dir;
    const QString path = dir.filePath("texture.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path)) std::_Exit(4);
    for (SceneTexture texture : {SceneTexture::Pipe, SceneTexture::W, SceneTexture::Unit})
        if (!loop->Textures().Load(texture, path.toStdString())) std::_Exit(5);
    dir.remove();

    // Held as the main window holds it, by a local object that exit() does not destroy.
    QTimer::singleShot(0, [] { std::exit(1); });
    QCoreApplication::exec();
    std::_Exit(6);
}

TEST(ExitWithTextures, ExitFromInsideQtWithTexturesLoadedEndsWithItsOwnCode)
{
    // The child starts afresh with its own application object, as the program does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitFromTheEventLoopWithTexturesLoaded(), ::testing::ExitedWithCode(1), "");
}

}  // namespace
