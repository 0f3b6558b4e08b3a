#pragma once
// "Экспорт в STEP..." and "Экспорт сцены в glTF...": the user picks a file, the export writes
// it at once and confirms it or says why it could not. The dialogs are those of the picture
// export, injected so the flow runs without modal loops in tests.
#include "PictureExport.h"
#include "export/GltfExport.h"

// The picture a texture of the program shows: an OpenGL texture keeps it, a recorded one
// names its file.
QImage ShownTextureImage(const Texture* texture);

class ModelExporter {
public:
    // `textures` are those the scene shows (none: untextured); `view` gives the view the panel
    // shows now, for the glTF file's camera, and may be empty.
    ModelExporter(PictureExportDialogs dialogs, TextureImageSource images, const SceneTextures* textures = nullptr,
                  std::function<SceneView()> view = {})
        : dialogs_(std::move(dialogs)), images_(std::move(images)), textures_(textures), view_(std::move(view))
    {
    }

    // The parts as STEP solids, from the parameter store as it stands.
    void ExportStepMenuClick();
    // The scene as drawn: one frame recorded from the parameter store, as a .glb.
    void ExportGltfMenuClick();

private:
    struct Kind {
        QString title, filter, extension;
        QString* lastName;
    };
    // The chosen file with the kind's extension, or nothing when the user cancels or declines
    // to replace an existing file.
    std::optional<QString> ChooseFile(const Kind& kind);
    void Report(bool written, const QString& fileName, const QString& error);

    PictureExportDialogs dialogs_;
    TextureImageSource images_;
    const SceneTextures* textures_;
    std::function<SceneView()> view_;
    QString stepName_ = QStringLiteral("NoName");
    QString gltfName_ = QStringLiteral("NoName");
};
