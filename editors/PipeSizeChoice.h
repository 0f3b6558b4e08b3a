#pragma once
// "Типоразмер": a standard pipe size chosen from the pipe tables in three drop-downs (standard,
// nominal size, series) beside the diameter and wall spin edits. Choosing any of the three
// takes a whole size at once and sets both spin edits, as typing them would: a new standard
// starts at the size nearest the diameter shown, a new nominal size keeps the series where it
// has it. A diameter or wall typed that no longer matches the size turns the choice into
// "Свой размер". The label under them names the size and what it is made of.
#include "pipes/PipeTable.h"

#include <QWidget>

class QComboBox;
class QLabel;
class SpinEdit;

class PipeSizeChoice : public QWidget {
    Q_OBJECT
public:
    explicit PipeSizeChoice(QWidget* parent = nullptr);
    // The spin edits the choice fills and watches.
    void Attach(SpinEdit* outer, SpinEdit* wall);

    static QString CustomSize();
    // A size's name, nominal size or series with the interface's decimal mark in its numbers
    // ("ISO 4427 PE 110 SDR 13,6"); the standard's own designation stays as written.
    static QString ShownText(const QString& text);

    // Offers the library's sizes (null: none); the choice stays while the size is still there
    // with the diameter and wall in the spin edits. The library outlives the choice.
    void SetLibrary(const PipeLibrary* library);
    // The chosen size's name; empty for "Свой размер".
    QString SizeName() const;
    // Chooses the named size and sets the spin edits; an unknown name returns false and leaves
    // everything as it is.
    bool ChooseSize(const QString& name);
    // Shows the named size where the spin edits hold its diameter and wall and "Свой размер"
    // otherwise, leaving the spin edits alone. False when the tables have no such size.
    bool ShowSize(const QString& name);

    QComboBox* StandardBox() const { return standard_; }
    QComboBox* SizeBox() const { return size_; }
    QComboBox* SeriesBox() const { return series_; }
    QLabel* SizeLabel() const { return label_; }

signals:
    // The size shown changed by the user's hand: a choice, or a diameter or wall typed.
    void SizeChanged();

private:
    void StandardChosen(int item);
    void SizeChosen(int item);
    void SeriesChosen(int item);
    void Take(int index);
    void Show(int index);
    void FieldChanged();
    bool Holds(const PipeSize& size) const;
    // The library's sizes of a standard, of one nominal size of it when `size` is given.
    std::vector<int> SizesOf(const QString& standard, const QString* size = nullptr) const;
    // Of indices, the one whose value is nearest `target`.
    int Nearest(const std::vector<int>& indices, double PipeSize::*value, double target) const;

    QComboBox* standard_;
    QComboBox* size_;
    QComboBox* series_;
    QLabel* label_;
    SpinEdit* outer_ = nullptr;
    SpinEdit* wall_ = nullptr;
    const PipeLibrary* library_ = nullptr;
    int current_ = -1;  // the shown size's index in the library; -1 for "Свой размер"
    bool setting_ = false;
};
