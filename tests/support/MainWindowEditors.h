#pragma once
// The two editors given to a created main window as the program gives them; the window owns them.
#include "app/FormMain.h"
#include "editors/PipeUnit.h"
#include "editors/SceneUnit.h"

inline void GiveEditors(TMainForm& form, TPipeForm*& pipe, TSceneForm*& scene)
{
    pipe = new TPipeForm(&form.Loop().Textures());
    scene = new TSceneForm;
    form.SetEditors(pipe, scene);
}
