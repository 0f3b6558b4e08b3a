#pragma once
// The project editor "Редактирование проекта": every project parameter of the pipe, the
// sounding geometry and the transducer's parts. A change puts the edited value into the
// inputs the editor holds, keeps the chord within the pipe, derives the parameter store
// (which recomputes the sounding path) and shows the recommended chord and focus shift.
// "Применить" puts a recommendation into its field.
#include "InputWidgets.h"
#include "UserMessages.h"
#include "model/SceneTexture.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ColorGrid;
class FileNameLabel;
class MaterialChoice;
class MaterialLibrary;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class RadioGroup;
class SpinEdit;
class TextureBank;

class ProjectEditor : public QWidget {
    Q_OBJECT
public:
    // `textures` are the engine's, which the texture buttons load into; without them nothing loads.
    explicit ProjectEditor(TextureBank* textures, QWidget* parent = nullptr);

    // The editor holds its inputs; the controls only show them. An edit of a control puts
    // that control's value into the inputs, then the store is derived from the inputs.
    ProjectInputs Inputs() const { return values_; }
    // Takes the project editor's inputs of values, shows them and derives the store.
    void ShowInputs(const ProjectInputs& values);
    // The store from the held inputs (the recommendations follow), when the editor drives it.
    void UpdateStore();
    // Whether edits reach the store at once; the main window stops them while it is
    // minimised and derives the store again when it comes back. Off until it is first asked.
    void SetDrivesStore(bool on);
    bool DrivesStore() const { return drivesStore_; }

    const InputWidgets& Widgets() const { return inputs_; }
    // The drop-down of a material input (PipeMaterial, WMaterial) with its speeds.
    MaterialChoice* Choice(Input material) const;
    // The control that shows input, as W; null when it is not this editor's or not a W.
    template <class W = QWidget>
    W* Control(Input input) const
    {
        return qobject_cast<W*>(inputs_.Widget(input));
    }

    // "Применить": the field takes the recommended value as its label shows it.
    void ApplyRecommendedChord();
    void ApplyRecommendedShift();

signals:
    // The store took the controls' values or a new texture (a frame is due).
    void paramsChanged();

public:
    // A texture button: loads a picture the user picks; only a texture that loads replaces
    // the old one.
    void LoadTexture(SceneTexture texture);

    // Loads the picture `path` into the texture, shows it beside the texture's button and keeps
    // it in the store; false, with nothing changed, when it cannot be loaded. notice, when
    // given, gets why it was refused or what is wrong with a picture loaded all the same.
    bool LoadTextureFile(SceneTexture texture, const QString& path, std::string* notice = nullptr);
    // The textures a project names, by the project file's keys (empty for the program's own),
    // loaded by the engine's rule (engine/ProjectTextures.h) and shown beside their buttons;
    // each that falls back to the program's own picture from defaultFolder adds a note.
    void LoadProjectTextures(const QMap<QString, QString>& textures, const QString& defaultFolder, QStringList& notes);
    // The texture's load button and the label that shows its file.
    QPushButton* TextureLoadButton(SceneTexture texture) const;
    FileNameLabel* TextureFileLabel(SceneTexture texture) const;

    // The open-picture dialog: returns the chosen file, or an empty string on cancel.
    std::function<QString(QWidget* parent, const QString& filter)> OpenPictureDialog;
    // Tells the user something went wrong.
    std::shared_ptr<UserMessages> Messages;

    // The materials the pipe and waveguide choices offer; the library outlives the editor.
    void SetMaterialLibrary(MaterialLibrary* library);
    const MaterialLibrary* Library() const { return materials_; }
    // "Материалы...": the user's own materials; both choices follow what was saved.
    void MaterialsButtonClick();
    std::function<void(QWidget* parent, MaterialLibrary& library)> OpenMaterialsDialog;

    QTabWidget* PageControl = nullptr;
    QTabWidget* PEPPageControl = nullptr;

private:
    void BuildPipeTab(QWidget* page);
    void BuildMainPage(QWidget* page);
    void BuildWaveguidePage(QWidget* page);
    void BuildPiezoPage(QWidget* page);
    void BuildBracketPage(QWidget* page);
    void BuildHousingPage(QWidget* page);
    void BuildReflectorTab(QWidget* page);
    void ShowRecommendations();
    // A control was edited (sender; null: none in particular).
    void Edited(QObject* sender);
    SpinEdit* SpinOf(Input input) const;

    QLabel* RecomendLabel = nullptr;
    QPushButton* ApplyChordButton = nullptr;
    QLabel* RecommendShiftLabel = nullptr;
    QPushButton* ApplyShiftButton = nullptr;
    MaterialChoice* PipeMaterialChoice = nullptr;
    MaterialChoice* WMaterialChoice = nullptr;
    // The texture buttons and the labels that show their files, by SceneTexture.
    std::array<QPushButton*, SceneTextureCount> textureButtons_{};
    std::array<FileNameLabel*, SceneTextureCount> textureLabels_{};

    TextureBank* textures_;
    bool drivesStore_ = false;
    MaterialLibrary* materials_ = nullptr;
    InputWidgets inputs_;
    ProjectInputs values_;
    // The recommendations as shown, rounded to their fields' decimals; none when there is none.
    std::optional<double> recommendedChord_, recommendedShift_;
};
