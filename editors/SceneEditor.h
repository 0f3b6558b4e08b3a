#pragma once
// The scene editor "Состояние сцены": coordinate axes, background colour, grids and preset
// views. Any change, and a change of page, copies all controls into the parameter store;
// a preset button also sets the three view angles.
#include "InputWidgets.h"

#include <QWidget>

class ColorGrid;
class QCheckBox;
class QPushButton;
class QSlider;
class QTabWidget;
class SpinEdit;

class SceneEditor : public QWidget {
    Q_OBJECT
public:
    explicit SceneEditor(QWidget* parent = nullptr);

    void UpdateStore(QObject* sender);

    // The controls' values; the project editor's inputs hold their start values.
    ProjectInputs Inputs() const;
    // Shows the scene editor's inputs of values on its controls, then updates the store.
    void ShowInputs(const ProjectInputs& values);
    const InputWidgets& Widgets() const { return inputs_; }

signals:
    // The store took the controls' values (a frame is due).
    void paramsChanged();

public:

    QTabWidget* PageControl = nullptr;

    // Page "Система координат"
    QCheckBox* ViewCoordinatesCheckBox = nullptr;
    SpinEdit* XP_PBSuperSpin = nullptr;
    SpinEdit* XM_PBSuperSpin = nullptr;
    SpinEdit* YP_PBSuperSpin = nullptr;
    SpinEdit* YM_PBSuperSpin = nullptr;
    SpinEdit* ZP_PBSuperSpin = nullptr;
    SpinEdit* ZM_PBSuperSpin = nullptr;
    ColorGrid* AxesColorGrid = nullptr;
    QSlider* AxesTrackBar = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    SpinEdit* ArrowD_PBSuperSpin = nullptr;
    SpinEdit* ArrowL_PBSuperSpin = nullptr;

    // Page "Фон"
    ColorGrid* FonColorGrid = nullptr;
    QSlider* FonTrackBar = nullptr;
    QPushButton* LoadWTextureBitBtn = nullptr;

    // Page "Сетки"
    SpinEdit* NetStepPBSuperSpin = nullptr;
    SpinEdit* NetWidthPBSuperSpin = nullptr;
    SpinEdit* NetHeightPBSuperSpin = nullptr;
    SpinEdit* NetLengthPBSuperSpin = nullptr;
    QCheckBox* NetXY_CheckBox = nullptr;
    QCheckBox* NetXZ_CheckBox = nullptr;
    QCheckBox* NetYZ_CheckBox = nullptr;
    ColorGrid* NetColorGrid = nullptr;
    QSlider* NetTrackBar = nullptr;

    // Page "Виды"
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QCheckBox* ContinuousRedrawCheckBox = nullptr;  // remembered across runs

private:
    void BuildAxesPage(QWidget* page);
    void BuildBackgroundPage(QWidget* page);
    void BuildGridsPage(QWidget* page);
    void BuildViewsPage(QWidget* page);

    InputWidgets inputs_;
    ProjectInputs values_;
};
