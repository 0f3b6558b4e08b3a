#pragma once
// The project editor "Редактирование проекта": every project parameter of the pipe, the
// sounding geometry and the transducer's parts. Any change copies all controls into the
// parameter store, shows the recommended chord and focus shift, keeps the chord within the
// pipe and recomputes the sounding path. "Применить" puts a recommendation into its field.
#include "InputWidgets.h"
#include "model/SceneTexture.h"

#include <QString>
#include <QWidget>

#include <functional>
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

    void UpdateStore(QObject* sender);

    // The controls' values; the scene editor's inputs hold their start values.
    ProjectInputs Inputs() const;
    // Shows the project editor's inputs of values on its controls, then updates the store.
    void ShowInputs(const ProjectInputs& values);
    const InputWidgets& Widgets() const { return inputs_; }

    // "Применить": the field takes the recommended value as its label shows it.
    void ApplyRecommendedChord();
    void ApplyRecommendedShift();

signals:
    // The store took the controls' values or a new texture (a frame is due).
    void paramsChanged();

public:

    // Texture buttons.
    void LoadPipeTextureBitBtnClick();
    void LoadWTextureBitBtnClick();
    void BitBtn1Click();
    void LoadReflTextureBitBtnClick();
    void ScobaLoadTextureBitBtnClick();
    void LoadUnitTextureBitBtnClick();

    // Loads the picture `path` into the texture, shows it beside the texture's button and keeps
    // it in the store; false, with nothing changed, when it cannot be loaded. notice, when
    // given, gets why it was refused or what is wrong with a picture loaded all the same.
    bool LoadTextureFile(SceneTexture texture, const QString& path, std::string* notice = nullptr);
    // The program's own picture of the texture from folder, as at start; one that cannot be
    // read leaves the element untextured.
    void LoadDefaultTexture(SceneTexture texture, const QString& folder);
    // The texture's load button and the label that shows its file.
    QPushButton* TextureLoadButton(SceneTexture texture) const;
    FileNameLabel* TextureFileLabel(SceneTexture texture) const;

    // The open-picture dialog: returns the chosen file, or an empty string on cancel.
    std::function<QString(QWidget* parent, const QString& filter)> OpenPictureDialog;
    // Tells the user something went wrong.
    std::function<void(QWidget* parent, const QString& text)> ShowError;

    // The materials the pipe and waveguide choices offer; the library outlives the editor.
    void SetMaterialLibrary(MaterialLibrary* library);
    const MaterialLibrary* Library() const { return materials_; }
    // "Материалы...": the user's own materials; both choices follow what was saved.
    void MaterialsButtonClick();
    std::function<void(QWidget* parent, MaterialLibrary& library)> OpenMaterialsDialog;

    QTabWidget* PageControl = nullptr;
    QTabWidget* PEPPageControl = nullptr;

    // Tab "Труба"
    QCheckBox* ViewPipeCheckBox = nullptr;
    MaterialChoice* PipeMaterialChoice = nullptr;
    SpinEdit* CLPipe_PBSuperSpin = nullptr;
    SpinEdit* CTPipe_PBSuperSpin = nullptr;
    SpinEdit* DPipePBSuperSpin = nullptr;
    SpinEdit* HPipePBSuperSpin = nullptr;
    SpinEdit* FiSectorPBSuperSpin = nullptr;
    SpinEdit* StartPipeHiPBSuperSpin = nullptr;
    SpinEdit* StartPipeLoPBSuperSpin = nullptr;
    SpinEdit* EndPipePBSuperSpin = nullptr;
    ColorGrid* PipeColorGrid = nullptr;
    QSlider* PipeColorTrackBar = nullptr;
    QCheckBox* PipeTextureViewCheckBox = nullptr;
    QPushButton* LoadPipeTextureBitBtn = nullptr;
    FileNameLabel* PipeTxtuFileNameStaticText = nullptr;
    QCheckBox* ViewPipeBorderCheckBox = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;

    // Tab "ПЭП", page "Основные"
    SpinEdit* M_PBSuperSpin = nullptr;
    SpinEdit* ChordLengthPBSuperSpin = nullptr;
    QLabel* RecomendLabel = nullptr;
    QPushButton* ApplyChordButton = nullptr;
    SpinEdit* ShiftFocusPBSuperSpin = nullptr;
    QLabel* RecommendShiftLabel = nullptr;
    QPushButton* ApplyShiftButton = nullptr;
    QCheckBox* HView_CheckBox = nullptr;
    QCheckBox* ViewAcoustLineCheckBox = nullptr;
    ColorGrid* AcoustLineColorGrid = nullptr;
    QSlider* AcoustLineTrackBar = nullptr;

    // Page "Волновод"
    MaterialChoice* WMaterialChoice = nullptr;
    SpinEdit* CLWSpeed_PBSuperSpin = nullptr;
    RadioGroup* CaseRadioGroup = nullptr;
    SpinEdit* WLengthPBSuperSpin = nullptr;
    SpinEdit* WDiametrPBSuperSpin = nullptr;
    SpinEdit* WDDiametrPBSuperSpin = nullptr;
    SpinEdit* WDLengthPBSuperSpin = nullptr;
    SpinEdit* WNormalLengthPBSuperSpin = nullptr;
    QCheckBox* WNormalView_CheckBox = nullptr;
    QCheckBox* WTauCheckBox = nullptr;
    QCheckBox* WAxeView_CheckBox = nullptr;
    QCheckBox* WView_CheckBox = nullptr;
    ColorGrid* WColorGrid = nullptr;
    QSlider* WTrackBar = nullptr;
    QCheckBox* WTextureCheckBox = nullptr;
    QPushButton* LoadWTextureBitBtn = nullptr;
    FileNameLabel* WtextureFileNameStaticText = nullptr;
    QSlider* WAlfaTrackBar = nullptr;

    // Page "ПЭП"
    SpinEdit* PEPDiametrPBSuperSpin = nullptr;
    SpinEdit* PEPLengthPBSuperSpin = nullptr;
    QCheckBox* PEPViewCheckBox = nullptr;
    ColorGrid* PEPColorGrid = nullptr;
    QSlider* PEPTrackBar = nullptr;
    QCheckBox* PEPTextureViewCheckBox = nullptr;
    QPushButton* BitBtn1 = nullptr;
    FileNameLabel* PEPTextureStaticText = nullptr;
    QSlider* PEPAlfaTrackBar = nullptr;

    // Page "Скоба"
    RadioGroup* ScobaRadioGroup = nullptr;
    SpinEdit* ScLengthPBSuperSpin = nullptr;
    SpinEdit* ScWidthPBSuperSpin = nullptr;
    QCheckBox* ScAxesViewCheckBox = nullptr;
    QCheckBox* ScViewCheckBox = nullptr;
    ColorGrid* ScColorGrid = nullptr;
    QSlider* ScTrackBar = nullptr;
    QCheckBox* ScViewTextureCheckBox = nullptr;
    QPushButton* ScobaLoadTextureBitBtn = nullptr;
    FileNameLabel* ScobaFileNameStaticText = nullptr;
    QSlider* ScAlfaTrackBar = nullptr;

    // Page "Корпус"
    RadioGroup* UnitKindRadioGroup = nullptr;
    SpinEdit* UWidthPBSuperSpin = nullptr;
    SpinEdit* ULengthPBSuperSpin = nullptr;
    SpinEdit* UHeightPBSuperSpin = nullptr;
    SpinEdit* UZShiftPBSuperSpin = nullptr;
    QCheckBox* UContureViewCheckBox = nullptr;
    QCheckBox* UViewCheckBox = nullptr;
    ColorGrid* UColorGrid = nullptr;
    QSlider* UTrackBar = nullptr;
    QCheckBox* UTextureViewCheckBox = nullptr;
    QPushButton* LoadUnitTextureBitBtn = nullptr;
    FileNameLabel* UnitTextureFileNameStaticText = nullptr;
    QSlider* UAlfaTrackBar = nullptr;
    QCheckBox* LEMOViewCheckBox = nullptr;
    SpinEdit* LEMOHPBSuperSpin = nullptr;
    SpinEdit* LEMO_2X_PBSuperSpin = nullptr;

    // Tab "Отражатель"
    RadioGroup* ReflectorRadioGroup = nullptr;
    SpinEdit* ReflDiameterPBSuperSpin = nullptr;
    SpinEdit* ReflLengthPBSuperSpin = nullptr;
    ColorGrid* ReflColorGrid = nullptr;
    QSlider* ReflTrackBar = nullptr;
    QCheckBox* ReflTextureViewCheckBox = nullptr;
    QPushButton* LoadReflTextureBitBtn = nullptr;
    FileNameLabel* ReflTextureFileNameStaticText = nullptr;
    QSlider* ReflAlfaTrackBar = nullptr;

private:
    void BuildPipeTab(QWidget* page);
    void BuildMainPage(QWidget* page);
    void BuildWaveguidePage(QWidget* page);
    void BuildPiezoPage(QWidget* page);
    void BuildBracketPage(QWidget* page);
    void BuildHousingPage(QWidget* page);
    void BuildReflectorTab(QWidget* page);
    void ShowRecommendations();
    // Loads a picture the user picks; only a texture that loads replaces the old one.
    void LoadTexture(SceneTexture texture);

    TextureBank* textures_;
    MaterialLibrary* materials_ = nullptr;
    InputWidgets inputs_;
    ProjectInputs values_;
    // The recommendations as shown, rounded to their fields' decimals; none when there is none.
    std::optional<double> recommendedChord_, recommendedShift_;
};
