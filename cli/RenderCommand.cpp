// --render PROJECT -o PICTURE [--size WxH] [--view NAME]: the picture of a project as the
// program draws it, off screen. The drawing is the window module's (gui/RenderCommand.cpp).
#include "BatchForms.h"
#include "OutputFile.h"
#include "ViewNames.h"
#include "WindowModule.h"

#include "files/PictureFileTypes.h"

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
    form.run = [](const CommandRequest& request, int& argc, char** argv) {
        return RunInWindowModule(WindowWork::Render, request, argc, argv);
    };
    return form;
}
