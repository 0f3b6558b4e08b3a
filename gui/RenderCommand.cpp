// --render: the picture of a project as the program draws it, off screen (the form:
// cli/RenderCommand.cpp).
#include "BatchScene.h"
#include "GuiForms.h"

#include "cli/ErrorLine.h"
#include "cli/OutputFile.h"
#include "cli/ViewNames.h"
#include "engine/PictureFile.h"
#include "files/SafeWrite.h"
#include "model/Params.h"

#include <algorithm>

int RunRender(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    BatchScene batch;
    if (!batch.Start(request.project, request.output, argc, argv, error)) return Fail(error);
    OffscreenScene& scene = batch.Scene();
    if (const PresetView* view = *PresetNamed(request.view))
        ApplyPresetView(*view, Params, kStartPanelSize.width(), kStartPanelSize.height());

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
    const PictureFormat format =
        IsStandardOutput(request.output) ? PictureFormat::Png : *PictureFormatOfName(request.output);
    if (!EncodePicture(picture, static_cast<int32_t>(format), bytes, error))
        return Fail(CannotWriteFile(request.output, error));
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}
