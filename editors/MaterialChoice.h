#pragma once
// A drop-down of materials beside sound-speed spin edits. Choosing a material sets the spin
// edits' values, as typing them would; a speed that no longer matches the chosen material
// turns the choice into "Свой материал".
#include "materials/MaterialLibrary.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;
class SpinEdit;

class MaterialChoice : public QWidget {
    Q_OBJECT
public:
    enum class Use { Pipe, Waveguide };

    // `prefix` starts the object names of the drop-down and of its button.
    MaterialChoice(Use use, const QString& prefix, QWidget* parent = nullptr);
    // The spin edits the choice fills and watches; `shear` is null for the waveguide, which
    // has a longitudinal speed only.
    void Attach(SpinEdit* longitudinal, SpinEdit* shear);
    // The spin edits of the speeds' temperature coefficients a choice fills too, with their
    // minimum ("нет данных") where the library knows none; they do not decide the choice.
    void AttachCoefficients(SpinEdit* longitudinalPerKelvin, SpinEdit* shearPerKelvin);
    // The spin edits a choice fills as well but does not stand on: the waveguide's shear speed
    // (null for the pipe), the density and the attenuation. Typing them keeps the choice.
    void AttachFigures(SpinEdit* alsoShear, SpinEdit* density, SpinEdit* attenuation);

    static QString CustomMaterial();

    QComboBox* ComboBox() const { return combo_; }
    QPushButton* MaterialsButton() const { return button_; }

    // Offers the materials of this use; the choice stays while the material is still there
    // with the speeds in the spin edits.
    void SetMaterials(const std::vector<SoundMaterial>& materials);
    // The chosen material's name; empty for "Свой материал".
    QString MaterialName() const;
    // Chooses the named material and sets its speeds; an unknown name chooses "Свой материал"
    // and returns false.
    bool ChooseMaterial(const QString& name);

    // Shows the named material where the spin edits hold its speeds and "Свой материал"
    // otherwise, leaving the speeds alone: a saved choice comes back only with its figures.
    // False when the library has no such material.
    bool ShowMaterial(const QString& name);

signals:
    void MaterialsRequested();

private:
    void Chosen(int index);
    void SpeedChanged();
    bool SpeedsMatch(const SoundMaterial& material) const;
    int IndexOf(const QString& name) const;
    void Show(int index);

    Use use_;
    SpinEdit* longitudinal_ = nullptr;
    SpinEdit* shear_ = nullptr;
    SpinEdit* longitudinalPerKelvin_ = nullptr;
    SpinEdit* shearPerKelvin_ = nullptr;
    SpinEdit* alsoShear_ = nullptr;
    SpinEdit* density_ = nullptr;
    SpinEdit* attenuation_ = nullptr;
    QComboBox* combo_;
    QPushButton* button_;
    std::vector<SoundMaterial> materials_;  // item i + 1 of the drop-down
    bool setting_ = false;
};
