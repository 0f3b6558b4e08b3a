#pragma once
// The editors' side of a project: the inputs of both editors and the six texture files go
// into ProjectData, and a project's values come back onto the editors' controls through the
// same widget-free loading as the command line (project/ProjectLoad.h), after which both
// editors' updates run so the store, the recommendations and the picture follow.
// The editors need not be shown.
#include "model/ProjectInputs.h"
#include "project/ProjectFile.h"

#include <QObject>
#include <QStringList>

class ProjectEditor;
class SceneEditor;

class ProjectControls : public QObject {
    Q_OBJECT
public:
    // defaultTextureFolder holds the program's own textures ("PipeTexture.jpg", ...), which
    // a project without a texture of its own uses.
    ProjectControls(ProjectEditor& pipe, SceneEditor& scene, QString defaultTextureFolder);

    // Both editors' inputs.
    ProjectInputs Inputs() const;
    // The editors' values and the six texture files; ProjectData::view is left empty.
    ProjectData Collect() const;

    // All or nothing, as InputsFromProject: on a refusal nothing changes, false is returned
    // and reason says which key and why. Then the textures are loaded (one that cannot be
    // loaded gives the default texture and a note) and the editors show the inputs.
    bool Apply(const ProjectData& data, QStringList& notes, QString& reason);

    // Back to a state Collect described, as undoing an edit needs: both editors show inputs
    // and the textures listed are loaded again (empty: the program's own). Tells Edited.
    void Restore(const ProjectInputs& inputs, const QMap<QString, QString>& textures);

signals:
    // The user changed a control or loaded a texture.
    void Edited();

private:
    void WatchEdits();

    ProjectEditor& pipe_;
    SceneEditor& scene_;
    QString defaultTextureFolder_;
};
