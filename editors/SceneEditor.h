#pragma once
// The scene editor "Состояние сцены": coordinate axes, background colour, grids and preset
// views. A change puts the edited value into the inputs the editor holds and derives the
// parameter store from them; a preset button also sets the three view angles and fits the
// model into the drawing panel.
#include "InputEditor.h"

#include <QSize>
#include <QWidget>

#include <functional>

class ColorGrid;
class QCheckBox;
class QPushButton;
class QSlider;
class QTabWidget;
class SpinEdit;

class SceneEditor : public InputEditor {
    Q_OBJECT
public:
    explicit SceneEditor(QWidget* parent = nullptr);

    // "Перерисовывать непрерывно": a program preference, not part of the project.
    bool ContinuousRedraw() const;
    // The drawing panel's size in pixels, which a preset view fits the model into; unset: the
    // panel's start size.
    std::function<QSize()> PanelSize;

public:
    QTabWidget* PageControl = nullptr;

private:
    void BuildAxesPage(QWidget* page);
    void BuildBackgroundPage(QWidget* page);
    void BuildGridsPage(QWidget* page);
    void BuildViewsPage(QWidget* page);
    // A preset button also sets the view's angles and fits the model into the panel.
    void Edited(QObject* sender) override;
    void DeriveStore() override;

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
};
