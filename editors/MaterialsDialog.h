#pragma once
// "Материалы": the user's own materials over the shipped library. Add, change and delete
// write the user's file at once, whole; a bad entry is refused with a message and nothing
// is written. Shipped materials can be changed (the user's figures then take their place)
// but not renamed or deleted; deleting a changed one brings the shipped figures back.
#include "UserMessages.h"

#include "materials/MaterialLibrary.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class MaterialsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the library's files again, so a user file mended meanwhile is taken.
    explicit MaterialsDialog(MaterialLibrary& library, QWidget* parent = nullptr);

    void AddButtonClick();
    void ChangeButtonClick();
    void DeleteButtonClick();

    // Tells the user why an entry was refused.
    std::shared_ptr<UserMessages> Messages;

    QTableWidget* MaterialsTable = nullptr;
    QLineEdit* NameEdit = nullptr;
    QSpinBox* LongitudinalSpin = nullptr;
    QSpinBox* ShearSpin = nullptr;
    QCheckBox* PipeCheckBox = nullptr;
    QCheckBox* WaveguideCheckBox = nullptr;
    QLineEdit* SourceEdit = nullptr;
    // The speeds' temperature coefficients: each spin's lowest value reads "нет данных", and the
    // range's start "не задан" (the range's end is then not used).
    QDoubleSpinBox* LongitudinalPerKelvinSpin = nullptr;
    QDoubleSpinBox* ShearPerKelvinSpin = nullptr;
    QDoubleSpinBox* CoefficientReferenceSpin = nullptr;
    QDoubleSpinBox* CoefficientMinSpin = nullptr;
    QDoubleSpinBox* CoefficientMaxSpin = nullptr;
    QLineEdit* CoefficientSourceEdit = nullptr;
    QSpinBox* DensitySpin = nullptr;
    QDoubleSpinBox* AttenuationSpin = nullptr;
    QLineEdit* AcousticsSourceEdit = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* ChangeButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QLabel* FileLabel = nullptr;

private:
    SoundMaterial Edited() const;
    const LibraryEntry* Selected() const;
    // True when no material but the one at `except` has this name.
    bool NameIsFree(const QString& name, const LibraryEntry* except) const;
    void Save(std::vector<SoundMaterial> user, const QString& select);
    void Refuse(const QString& why);
    void Fill(const QString& select);
    void RowChosen();

    MaterialLibrary& library_;
    std::vector<LibraryEntry> entries_;  // one per table row
};
