#pragma once
// "Экспорт в STEP..." and "Экспорт сцены в glTF...": the user picks a file, the export writes
// it at once and confirms it or says why it could not. The file dialog is that of the picture
// export; it and the messages are injected so the flow runs without modal loops in tests.
#include "PictureExport.h"

#include "export/gltf/GltfExport.h"

// The picture a texture of the program shows: an OpenGL texture keeps it, a recorded one
// names its file.
QImage ShownTextureImage(const d3d::Texture* texture);

class ModelExporter {
public:
    // `textures` are those the scene shows (none: untextured); `view` gives the view the panel
    // shows now, for the glTF file's camera; `project` the project's file name ("" while it has
    // none), whose name the dialogs propose. Both may be empty.
    ModelExporter(PictureExportDialogs dialogs, std::shared_ptr<UserMessages> messages, TextureImageSource images,
                  const SceneTextures* textures = nullptr, std::function<SceneView()> view = {},
                  std::function<QString()> project = {})
        : dialogs_(std::move(dialogs)), messages_(std::move(messages)), images_(std::move(images)), textures_(textures),
          view_(std::move(view)), project_(std::move(project))
    {}

    void SetDialogs(PictureExportDialogs dialogs) { dialogs_ = std::move(dialogs); }
    void SetMessages(std::shared_ptr<UserMessages> messages) { messages_ = std::move(messages); }

    // The parts as STEP solids, from the parameter store as it stands.
    void ExportStepMenuClick();
    // The scene as drawn: one frame recorded from the parameter store, as a .glb or a .gltf.
    void ExportGltfMenuClick();

private:
    // The name last chosen for a kind, and the project it was chosen for.
    struct LastChoice {
        QString project, fileName;
    };
    struct Kind {
        QString title, filter;
        QStringList extensions;  // with the dot; the first is added to a name with none of them
        LastChoice* last;
    };
    // The chosen file with one of the kind's extensions, or nothing when the user cancels or
    // declines to replace an existing file.
    std::optional<QString> ChooseFile(const Kind& kind);
    // Confirms the file, or shows `failure`.
    void Report(const QString& fileName, const QString& failure);

    PictureExportDialogs dialogs_;
    std::shared_ptr<UserMessages> messages_;
    TextureImageSource images_;
    const SceneTextures* textures_;
    std::function<SceneView()> view_;
    std::function<QString()> project_;
    LastChoice step_, gltf_;
};
