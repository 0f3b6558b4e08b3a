#pragma once
// The scene editor "Состояние сцены": coordinate axes, background colour, grids and preset
// views. A change puts the edited value into the inputs the editor holds and derives the
// parameter store from them; a preset button also sets the three view angles.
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

    // The editor holds its inputs; the controls only show them (as the project editor).
    ProjectInputs Inputs() const { return values_; }
    // Takes the scene editor's inputs of values, shows them and derives the store.
    void ShowInputs(const ProjectInputs& values);
    // The store from the held inputs, when the editor drives it.
    void UpdateStore();
    // As ProjectEditor::SetDrivesStore.
    void SetDrivesStore(bool on);
    bool DrivesStore() const { return drivesStore_; }
    // "Перерисовывать непрерывно": a program preference, not part of the project.
    bool ContinuousRedraw() const;

    const InputWidgets& Widgets() const { return inputs_; }
    template <class W = QWidget>
    W* Control(Input input) const
    {
        return qobject_cast<W*>(inputs_.Widget(input));
    }

signals:
    // The store took the controls' values (a frame is due).
    void paramsChanged();

public:
    QTabWidget* PageControl = nullptr;

private:
    void BuildAxesPage(QWidget* page);
    void BuildBackgroundPage(QWidget* page);
    void BuildGridsPage(QWidget* page);
    void BuildViewsPage(QWidget* page);
    // A control was edited (sender; null: none in particular); a preset button sets the view.
    void Edited(QObject* sender);

    // Page "Фон": there is no background texture yet; the button is there and does nothing.
    QPushButton* LoadWTextureBitBtn = nullptr;
    // Page "Виды": the preset views' buttons.
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QCheckBox* ContinuousRedrawCheckBox = nullptr;  // remembered across runs

    InputWidgets inputs_;
    ProjectInputs values_;
    bool drivesStore_ = false;
};
