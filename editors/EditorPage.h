#pragma once
// Builds an editor page from a table of rows, top to bottom: each row creates its controls,
// names them, stores them in the form's members and connects their change to the form's
// update. Captions sit in the first column, spin edits in the next ones, units last.
#include "SpinEdit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <variant>

class ColorGrid;
class FileNameLabel;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class RadioGroup;

namespace rows {

// Bold check box across the page.
struct Check {
    QCheckBox** control;
    const char* name;
    QString caption;
    bool checked = true;
};

// Caption (one line per entry), spin edit, unit.
struct Spin {
    SpinEdit** control;
    const char* name;
    QStringList caption;
    QString unit;
    SpinLimits limits;
    double value;
};

// Caption, two spin edits side by side, unit.
struct SpinPair {
    SpinEdit** first;
    const char* firstName;
    SpinEdit** second;
    const char* secondName;
    QString caption;
    QString unit;
    SpinLimits limits;
    double firstValue;
    double secondValue;
};

// Captions over the spin edit columns.
struct ColumnHeads {
    QStringList heads;
};

// Bold text across the page.
struct Heading {
    QString text;
};

// Colour grid with its brightness track bar (1..16, ticks above).
struct Colour {
    ColorGrid** grid;
    const char* gridName;
    int colorIndex;
    QSlider** brightness;
    const char* brightnessName;
    int position = 16;
};

// Opacity track bar (1..64, ticks below) after its label.
struct Opacity {
    QSlider** control;
    const char* name;
    QString label;
    int position;
};

struct Radio {
    RadioGroup** control;
    const char* name;
    QString caption;
    QStringList items;
    int itemIndex = 0;
};

// "Загрузить текстуру", then "Имя файла" and the bold file name. The button has its own
// handler and does not run the update.
struct TextureButton {
    QPushButton** button;
    const char* buttonName;
    FileNameLabel** fileName;
    const char* fileNameName;
    QString defaultFile;
};

// A caption and a named label after it.
struct ValueLabel {
    QLabel** control;
    const char* name;
    QString caption;
    QString text;
};

// A push button across the page; runs the update with itself as sender when asked to.
struct Button {
    QPushButton** control;
    const char* name;
    QString caption;
    bool runsUpdate = true;
};

// A widget of its own across the page; it wires its own changes.
struct Widget {
    QWidget* widget;
};

} // namespace rows

using PageRow = std::variant<rows::Check, rows::Spin, rows::SpinPair, rows::ColumnHeads, rows::Heading,
                             rows::Colour, rows::Opacity, rows::Radio, rows::TextureButton, rows::ValueLabel, rows::Button, rows::Widget>;

using ChangeHandler = std::function<void(QObject* sender)>;

// Lays the rows out on `page` (which gets a grid layout) and wires every control's change to
// `onChange`.
void BuildPage(QWidget* page, std::initializer_list<PageRow> rows, const ChangeHandler& onChange);
