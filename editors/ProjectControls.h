#pragma once
// The editors' side of a project file: reads every value control of both editors and the six
// texture names into ProjectData, and sets them back from it exactly as a user would, then
// runs both editors' updates so the store, the recommendations and the picture follow.
//
// Controls are found by kind and object name, so a control added to an editor is saved and
// loaded with no change here: a check box holds true/false, a spin edit a number, a radio
// group, colour grid, track bar or combo box an integer (item, colour index, position), a
// material drop-down the chosen material's name ("" for "Свой материал").
// The editors need not be shown: with hidden editors this works without any window.
#include "project/ProjectFile.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QWidget;
class TPipeForm;
class TSceneForm;

class ProjectControls : public QObject {
    Q_OBJECT
public:
    // defaultTextureFolder holds the program's own textures ("PipeTexture.jpg", ...), which
    // a project without a texture of its own uses.
    ProjectControls(TPipeForm& pipe, TSceneForm& scene, QString defaultTextureFolder);

    // The editors' values and the six texture files; ProjectData::view is left empty.
    ProjectData Collect() const;

    // All or nothing: every value is checked against the kind of its control first; on a
    // mismatch nothing changes, false is returned and reason says which key and why. Then the
    // controls are set (values outside a control's range are clamped and noted), the textures
    // loaded (one that cannot be loaded gives the default texture and a note), and both
    // editors' updates run. Keys without a control are ignored, missing keys keep the
    // control's current value.
    bool Apply(const ProjectData& data, QStringList& notes, QString& reason);

signals:
    // The user changed a control or loaded a texture.
    void Edited();

private:
    struct Control {
        QString name;
        QWidget* widget;
    };
    static std::vector<Control> ValueControls(QWidget& editor);
    static bool Check(const std::vector<Control>& controls, const ControlValues& values, const QString& section,
                      QString& reason);
    static void Set(const std::vector<Control>& controls, const ControlValues& values, QStringList& notes);
    static void ShowMaterials(const std::vector<Control>& controls, const ControlValues& values, QStringList& notes);
    void ApplyTextures(const QMap<QString, QString>& textures, QStringList& notes);
    void WatchEdits(const std::vector<Control>& controls);

    TPipeForm& pipe_;
    TSceneForm& scene_;
    QString defaultTextureFolder_;
    std::vector<Control> pipeControls_;
    std::vector<Control> sceneControls_;
};
