#pragma once
// The two editors given to a created main window as the program gives them; the window owns them.
#include "app/MainWindow.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"

inline void GiveEditors(MainWindow& form, ProjectEditor*& pipe, SceneEditor*& scene)
{
    pipe = new ProjectEditor(&form.Loop().Textures());
    scene = new SceneEditor;
    form.SetEditors(pipe, scene);
}
