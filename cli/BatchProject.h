#pragma once
// A project loaded for a batch form: hidden editors set from the file exactly as the window's
// "Загрузить проект..." sets them, so the store holds the project's values and view.
#include "materials/MaterialLibrary.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Device;
class ProjectControls;
class TPipeForm;
class TSceneForm;

class BatchProject {
public:
    // device gives the device textures are loaded on; without one the project's textures are
    // left out.
    explicit BatchProject(std::function<Device*()> device = {});
    ~BatchProject();

    // False with the error line (the file and the reason) when the project cannot be read; the
    // store is then unchanged. What loading had to change (values outside their bounds,
    // textures that could not be loaded) is written to standard error as notes.
    bool Load(const QString& fileName, QString& error);
    TSceneForm& SceneEditor() { return *scene_; }

private:
    bool withTextures_;
    // A project names its materials; they are known by the library, as in the window.
    MaterialLibrary materials_;
    std::unique_ptr<TPipeForm> pipe_;
    std::unique_ptr<TSceneForm> scene_;
    std::unique_ptr<ProjectControls> controls_;
};
