#include "ProjectControls.h"

#include "ColorGrid.h"
#include "FileNameLabel.h"
#include "ProjectEditor.h"
#include "RadioGroup.h"
#include "SceneEditor.h"

#include "model/SceneTexture.h"
#include "project/ProjectLoad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QSlider>

ProjectControls::ProjectControls(ProjectEditor& pipe, SceneEditor& scene, QString defaultTextureFolder)
    : pipe_(pipe), scene_(scene), defaultTextureFolder_(std::move(defaultTextureFolder))
{
    WatchEdits();
    connect(&pipe_, &ProjectEditor::documentEdited, this, &ProjectControls::Edited);
    // Connected after the editor's own handler, so the new file name is shown by then.
    for (const SceneTextureRow& row : SceneTextureRows)
        connect(pipe_.TextureLoadButton(row.id), &QPushButton::clicked, this, &ProjectControls::Edited);
}

void ProjectControls::WatchEdits()
{
    for (const InputWidgets* editor : {&pipe_.Widgets(), &scene_.Widgets()}) {
        for (const auto& [input, w] : editor->All()) {
            if (auto* box = qobject_cast<QCheckBox*>(w))
                connect(box, &QCheckBox::toggled, this, &ProjectControls::Edited);
            else if (auto* spin = qobject_cast<QDoubleSpinBox*>(w))
                connect(spin, &QDoubleSpinBox::valueChanged, this, &ProjectControls::Edited);
            else if (auto* slider = qobject_cast<QSlider*>(w))
                connect(slider, &QSlider::valueChanged, this, &ProjectControls::Edited);
            else if (auto* radio = qobject_cast<RadioGroup*>(w))
                connect(radio, &RadioGroup::ItemIndexChanged, this, &ProjectControls::Edited);
            else if (auto* grid = qobject_cast<ColorGrid*>(w))
                connect(grid, &ColorGrid::ForegroundIndexChanged, this, &ProjectControls::Edited);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                connect(combo, &QComboBox::currentIndexChanged, this, &ProjectControls::Edited);
        }
    }
}

ProjectInputs ProjectControls::Inputs() const
{
    ProjectInputs inputs = pipe_.Inputs();
    inputs.TakeSection(InputSection::Scene, scene_.Inputs());
    return inputs;
}

ProjectData ProjectControls::Collect() const
{
    ProjectData data;
    InputsToProject(Inputs(), data);
    for (const SceneTextureRow& row : SceneTextureRows) {
        // The file-name text shows the bare default name until a picture is loaded, and the
        // full path after that.
        const QString shown = pipe_.TextureFileLabel(row.id)->text();
        data.textures.insert(row.key, shown == row.defaultFile ? QString() : QFileInfo(shown).absoluteFilePath());
    }
    return data;
}

bool ProjectControls::Apply(const ProjectData& data, QStringList& notes, QString& reason)
{
    ProjectInputs inputs = Inputs();
    if (!InputsFromProject(data, pipe_.Library(), pipe_.Pipes(), inputs, notes, reason, QLocale().decimalPoint()))
        return false;
    pipe_.LoadProjectTextures(data.textures, defaultTextureFolder_, notes);
    pipe_.ShowInputs(inputs);
    scene_.ShowInputs(inputs);
    return true;
}

void ProjectControls::Restore(const ProjectInputs& inputs, const QMap<QString, QString>& textures)
{
    // A file gone since is replaced by the program's own picture, as on loading.
    QStringList notes;
    pipe_.LoadProjectTextures(textures, defaultTextureFolder_, notes);
    pipe_.ShowInputs(inputs);
    scene_.ShowInputs(inputs);
    emit Edited();
}
