// --render PROJECT -o PICTURE [--size WxH] [--view NAME]: the picture of a project as the
// program draws it, off screen.
#include "BatchForms.h"
#include "BatchProject.h"
#include "OutputFile.h"
#include "VirtualDisplay.h"

#include "engine/DisplayLoss.h"
#include "engine/OpenGLSetup.h"
#include "engine/PictureFile.h"
#include "engine/ScenePicture.h"
#include "engine/StartMessages.h"
#include "files/SafeWrite.h"
#include "model/Params.h"
#include "model/PresetViews.h"
#include "model/Translate.h"
#include "platform/qt/DataFolder.h"

#include <QGuiApplication>

#include <algorithm>
#include <optional>

namespace {

const char* const kProjectView = "project";

const QSize kStartPanelSize(StartPanelWidth, StartPanelHeight);

// The preset a view name means, by its English name or the button's caption (Russian, or in the
// program's language); null for the project's own view, nothing for a name that is no view.
std::optional<const PresetView*> PresetNamed(const QString& name)
{
    if (name.isEmpty() || name.compare(kProjectView, Qt::CaseInsensitive) == 0) return nullptr;
    for (const PresetView& view : PresetViews()) {
        if (name.compare(view.name, Qt::CaseInsensitive) == 0 ||
            name.compare(QString::fromUtf8(view.caption), Qt::CaseInsensitive) == 0 ||
            name.compare(QString::fromStdString(translate("PresetViews", view.caption)), Qt::CaseInsensitive) == 0)
            return &view;
    }
    return std::nullopt;
}

// "top, bottom, ..." for messages and the help.
QString PresetNames()
{
    QStringList names;
    for (const PresetView& view : PresetViews()) names << view.name;
    return names.join(QStringLiteral(", "));
}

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
    if (!LoadBatchProject(request.project, &scene.Loop().Textures(), error)) return Fail(error);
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

}  // namespace

BatchForm RenderForm()
{
    BatchForm form;
    form.option = "render";
    form.synopsis = "-o PICTURE [--size WxH] [--view NAME]";
    form.description = "Draw PROJECT into PICTURE (bmp, jpg, png, dib or tga) as the program draws it.";
    form.takes = {"output", "size", "view"};
    form.needs = {"output"};
    form.check = [](const CommandRequest& request) {
        if (!IsStandardOutput(request.output) && !PictureFormatOfName(request.output))
            return QString("unknown picture format of '%1': use .bmp, .jpg, .png, .dib or .tga").arg(request.output);
        if (!PresetNamed(request.view))
            return QString("unknown view '%1': use project, %2").arg(request.view, PresetNames());
        return QString();
    };
    form.run = RunRender;
    return form;
}
