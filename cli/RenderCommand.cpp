// --render PROJECT -o PICTURE [--size WxH] [--view NAME]: the picture of a project as the
// program draws it, off screen.
#include "BatchForms.h"
#include "BatchProject.h"
#include "OutputFile.h"
#include "VirtualDisplay.h"

#include "platform/qt/DataFolder.h"
#include "app/PictureExport.h"
#include "app/DisplayLoss.h"
#include "app/ScenePicture.h"
#include "app/StartMessages.h"
#include "editors/SceneUnit.h"
#include "files/SafeWrite.h"
#include "platform/gl/GLSurfaceFormat.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSurfaceFormat>

#include <algorithm>
#include <optional>

namespace {

// The scene editor's preset views, by an English name and by the button's own caption.
struct PresetView {
    const char* name;
    const char* caption;
};
const PresetView kPresetViews[] = {
    {"top", "Сверху"},   {"bottom", "Снизу"}, {"right", "Справа"},        {"left", "Слева"},
    {"front", "Спереди"}, {"back", "Сзади"},  {"trimetric", "Триметрия"},
};
const char* const kProjectView = "project";

// The main window's drawing panel at its start size: the view a picture shows, as a save
// from the window at its start size does.
const QSize kStartPanelSize(757, 690);

// The caption of the preset button a view name means; empty for the project's own view,
// nothing for a name that is no view.
std::optional<QString> PresetCaption(const QString& name)
{
    if (name.isEmpty() || name.compare(kProjectView, Qt::CaseInsensitive) == 0) return QString();
    for (const PresetView& view : kPresetViews) {
        if (name.compare(view.name, Qt::CaseInsensitive) == 0 || name.compare(view.caption, Qt::CaseInsensitive) == 0)
            return QString(view.caption);
    }
    return std::nullopt;
}

// The picture format of a file name's extension, as the save dialog names it.
std::optional<int32_t> PictureFormatOf(const QString& fileName)
{
    QString extension = "." + QFileInfo(fileName).suffix().toLower();
    if (extension == ".jpeg") extension = ".jpg";
    for (int filter = 1;; ++filter) {
        const std::optional<PictureFileType> type = PictureFileTypeForFilter(filter);
        if (!type) return std::nullopt;
        if (type->extension == extension) return type->format;
    }
}

// Presses the scene editor's button for the preset, exactly as a user does.
void ApplyPresetView(TSceneForm& scene, const QString& caption)
{
    for (QPushButton* button : scene.findChildren<QPushButton*>()) {
        if (button->text() == caption) button->click();
    }
}

int RunRender(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    if (!CanWrite(request.output, error)) return Fail(error);
    if (!HasDisplay()) return RerunUnderVirtualDisplay(argv);

    QSurfaceFormat::setDefaultFormat(ChordSurfaceFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    HoldStartMessages();  // a display that cannot be opened: one line, exit code 1
    QApplication app(argc, argv);
    GuardDisplayLoss();
    PassStartMessages();
    OffscreenScene scene;
    if (!scene.Create(error)) return Fail(error);
    scene.Loop().LoadDefaultTextures(DataFolder().toStdString());
    BatchProject project([&scene] { return scene.Loop().GetDevice(); });
    if (!project.Load(request.project, error)) return Fail(error);
    if (const QString caption = *PresetCaption(request.view); !caption.isEmpty())
        ApplyPresetView(project.SceneEditor(), caption);

    const int largest = scene.MaxPictureSize();
    const QSize size = request.size.isValid()
                           ? request.size
                           : DefaultPictureSize(kStartPanelSize, scene.ScreenBackBufferHeight(), largest);
    if (std::max(size.width(), size.height()) > largest)
        return Fail(QString("size %1x%2 is more than this OpenGL device draws (%3 pixels a side)")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(largest),
                    ExitUsage);
    // The window's own save: one frame at the picture's size, written whole or not at all.
    Surface picture;
    if (FAILED(RenderPicture(scene.Loop(), PictureFrame{size, kStartPanelSize}, picture)))
        return Fail("the picture could not be drawn");
    // The standard output takes a PNG.
    QByteArray bytes;
    const int32_t format = IsStandardOutput(request.output) ? D3DXIFF_PNG : *PictureFormatOf(request.output);
    if (!EncodePicture(picture, format, bytes, error)) return Fail(CannotWriteFile(request.output, error));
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
        if (!IsStandardOutput(request.output) && !PictureFormatOf(request.output))
            return QString("unknown picture format of '%1': use .bmp, .jpg, .png, .dib or .tga").arg(request.output);
        if (!PresetCaption(request.view))
            return QString("unknown view '%1': use project, top, bottom, right, left, front, back or trimetric")
                .arg(request.view);
        return QString();
    };
    form.run = RunRender;
    return form;
}
