#pragma once
// The project editor "Редактирование проекта": every project parameter of the pipe, the
// sounding geometry and the transducer's parts. A change puts the edited value into the
// inputs the editor holds, keeps the chord within the pipe, derives the parameter store
// (which recomputes the sounding path) and shows the recommended chord and focus shift.
// "Применить" puts a recommendation into its field.
#include "InputEditor.h"
#include "UserMessages.h"

#include "model/ProjectDocument.h"
#include "model/SceneTexture.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class ColorGrid;
class DesignSolverDialog;
struct DesignPoint;
class FileNameLabel;
class MaterialChoice;
class MaterialLibrary;
class PipeLibrary;
class PipeSizeChoice;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class RadioGroup;
class SpinEdit;
class TextureBank;

class ProjectEditor : public InputEditor {
    Q_OBJECT
public:
    // `textures` are the engine's, which the texture buttons load into; without them nothing loads.
    explicit ProjectEditor(TextureBank* textures, QWidget* parent = nullptr);

    // The drop-down of a material input (PipeMaterial, WMaterial) with its speeds.
    MaterialChoice* Choice(Input material) const;

    // "Применить": the field takes the recommended value as its label shows it.
    void ApplyRecommendedChord();
    void ApplyRecommendedShift();

    // "Подобрать...": the design solver's dialog, which holds the solver's limits among this
    // editor's fields. OpenDesignSolver shows it and searches the store as it stands; while it
    // is shown, every change of the store searches again.
    DesignSolverDialog* DesignDialog() const { return designDialog_; }
    void OpenDesignSolver();
    // The chord, M and focus of a design into their fields: one edit, one step of undo.
    void ApplyDesign(const DesignPoint& design);
    // Asks the main window to show the dialog in its place ("Подобрать..." on page "Основные").
    std::function<void()> ShowDesignSolver;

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

    // The pipe sizes "Типоразмер" offers; the library outlives the editor.
    void SetPipeLibrary(const PipeLibrary* library);
    const PipeLibrary* Pipes() const { return pipes_; }
    PipeSizeChoice* SizeChoice() const { return PipeSizeChoiceBox; }

    QTabWidget* PageControl = nullptr;
    QTabWidget* PEPPageControl = nullptr;

    // The page "Документ": a field per DocumentFields key, the notes a text of several lines.
    QLineEdit* DocumentLine(std::string_view key) const;
    QPlainTextEdit* DocumentNotes() const { return notesEdit_; }

signals:
    // The user changed a text of the page "Документ" (the inputs hold it already).
    void documentEdited();

private:
    void BuildPipeTab(QWidget* page);
    void BuildMainPage(QWidget* page);
    void BuildWaveguidePage(QWidget* page);
    void BuildPiezoPage(QWidget* page);
    void BuildBracketPage(QWidget* page);
    void BuildHousingPage(QWidget* page);
    void BuildAcousticsPage(QWidget* page);
    void BuildReflectorTab(QWidget* page);
    void BuildTolerancesTab(QWidget* page);
    void BuildDesignLimits(QWidget* page);
    void BuildDocumentTab(QWidget* page);
    // The document the inputs hold onto the page, and the page's texts into the inputs.
    void ShowDocument();
    void ReadDocument();
    void ShowRecommendations();
    // The note under the chord while the pipe is narrower than the entered chord.
    void ShowChordLimit();
    // Also keeps the chord within the pipe.
    void Edited(QObject* sender) override;
    // The project's part of the store; the recommendations follow.
    void DeriveStore() override;
    SpinEdit* SpinOf(Input input) const;

    QLabel* RecomendLabel = nullptr;
    QLabel* ChordLimitLabel = nullptr;
    QPushButton* ApplyChordButton = nullptr;
    QLabel* RecommendShiftLabel = nullptr;
    QPushButton* ApplyShiftButton = nullptr;
    QPushButton* DesignSolverButton = nullptr;
    DesignSolverDialog* designDialog_ = nullptr;
    MaterialChoice* PipeMaterialChoice = nullptr;
    MaterialChoice* WMaterialChoice = nullptr;
    PipeSizeChoice* PipeSizeChoiceBox = nullptr;
    // The texture buttons and the labels that show their files, by SceneTexture.
    std::array<QPushButton*, SceneTextureCount> textureButtons_{};
    std::array<FileNameLabel*, SceneTextureCount> textureLabels_{};

    std::array<QLineEdit*, DocumentFields.size() - 1> documentLines_{};  // every field but the notes
    QPlainTextEdit* notesEdit_ = nullptr;
    bool showingDocument_ = false;

    TextureBank* textures_;
    MaterialLibrary* materials_ = nullptr;
    const PipeLibrary* pipes_ = nullptr;
    // The recommendations as shown, rounded to their fields' decimals; none when there is none.
    std::optional<double> recommendedChord_, recommendedShift_;
};
