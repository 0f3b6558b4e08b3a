// --export-gltf PROJECT -o FILE: the scene for a 3D viewer, with its textures, with no window
// and no display (the form: cli/ExportCommands.cpp).
#include "BatchTextures.h"
#include "GuiForms.h"

#include "cli/BatchProject.h"
#include "cli/ErrorLine.h"
#include "cli/OutputFile.h"
#include "engine/RecordedTextures.h"
#include "export/gltf/GltfExport.h"
#include "files/SafeWrite.h"
#include "platform/qt/DataFolder.h"

#include <QGuiApplication>

int RunGltfExport(const CommandRequest& request, int& argc, char** argv)
{
    QString error;
    // The scene's textures are read as pictures, which the offscreen platform serves.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // first: the failures speak the run's language
    if (!CanWrite(request.output, error)) return Fail(error);

    // The scene embeds the textures it shows, each from its file.
    RecordedTextures textures;
    textures.Bank().LoadDefaults(DataFolder().toStdString());
    if (!LoadBatchProject(request.project, error, BatchTextures(textures.Bank()))) return Fail(error);

    QByteArray bytes;
    if (!SceneGltfBytes(*RecordScene(textures.Bank().Textures()), RecordedTextureImage,
                        IsBinaryGltfName(request.output), bytes, error))
        return Fail(CannotWriteFile(request.output, error));
    return WriteWhole(request.output, bytes, error) ? ExitOk : Fail(error);
}
