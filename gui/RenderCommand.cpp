// --render: the picture of a project as the program draws it, off screen (the form:
// cli/RenderCommand.cpp).
#include "BatchTextures.h"
#include "GuiForms.h"
#include "VirtualDisplay.h"

#include "cli/BatchProject.h"
#include "cli/OutputFile.h"
#include "cli/ViewNames.h"
#include "engine/DisplayLoss.h"
#include "engine/OpenGLSetup.h"
#include "engine/PictureFile.h"
#include "engine/ScenePicture.h"
#include "engine/StartMessages.h"
#include "files/SafeWrite.h"
#include "model/Params.h"
#include "platform/qt/DataFolder.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

const QSize kStartPanelSize(StartPanelWidth, StartPanelHeight);

}  // namespace

int RunRender(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    if (!CanWrite(request.output, error)) return Fail(error);
    VirtualDisplay display;  // declared before the application: it outlives the connection
    if (!HasDisplay() && !display.Start(error)) return Fail(error);

    PrepareOpenGL();
    HoldStartMessages();  // a display that cannot be opened: one line, exit code 1
    QGuiApplication app(argc, argv);
    GuardDisplayLoss();
    PassStartMessages();
    OffscreenScene scene;
    if (!scene.Create(error)) return Fail(error);
    scene.Loop().Textures().LoadDefaults(DataFolder().toStdString());
    if (!LoadBatchProject(request.project, error, BatchTextures(scene.Loop().Textures()))) return Fail(error);
    if (const PresetView* view = *PresetNamed(request.view)) ApplyPresetView(*view, Params);

    const int largest = scene.Loop().MaxPictureSize();
    const QSize size = request.size.isValid()
                           ? request.size
                           : DefaultPictureSize(kStartPanelSize, scene.Loop().ScreenBackBufferHeight(), largest);
    if (std::max(size.width(), size.height()) > largest)
        return Fail(QString("size %1x%2 is more than this OpenGL device draws (%3 pixels a side)")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(largest),
                    ExitUsage);
    // The window's own save: one frame at the picture's size, written whole or not at all.
    QImage picture;
    if (!RenderPicture(scene.Loop(), PictureFrame{size, kStartPanelSize}, picture, error))
        return Fail("the picture could not be drawn");
    // The standard output takes a PNG.
    QByteArray bytes;
    const PictureFormat format = IsStandardOutput(request.output) ? PictureFormat::Png : *PictureFormatOfName(request.output);
    if (!EncodePicture(picture, static_cast<int32_t>(format), bytes, error)) return Fail(CannotWriteFile(request.output, error));
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}

