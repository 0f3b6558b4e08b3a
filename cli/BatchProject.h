#pragma once
// A project loaded for a batch form: hidden editors set from the file exactly as the window's
// "Загрузить проект..." sets them, so the store holds the project's values and view.
#include <QString>
#include <QStringList>

#include <memory>

class ProjectControls;
class TPipeForm;
class TSceneForm;
class TextureBank;

class BatchProject {
public:
    // textures are the engine's the project's textures load into; without them the project's
    // textures are left out.
    explicit BatchProject(TextureBank* textures = nullptr);
    ~BatchProject();

    // False with the error line (the file and the reason) when the project cannot be read; the
    // store is then unchanged. What loading had to change (values outside their bounds,
    // textures that could not be loaded) is written to standard error as notes.
    bool Load(const QString& fileName, QString& error);
    TSceneForm& SceneEditor() { return *scene_; }

private:
    bool withTextures_;
    std::unique_ptr<TPipeForm> pipe_;
    std::unique_ptr<TSceneForm> scene_;
    std::unique_ptr<ProjectControls> controls_;
};
