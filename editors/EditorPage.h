#pragma once
// Builds an editor page from a table of rows, top to bottom: each row creates its controls,
// names them and connects their change to the editor's handler. A control of a project input
// takes its name, limits and start value from the inputs' table and is listed in the editor's
// InputWidgets, through which the editor reaches it by its Input; other controls are stored
// where the row says. Captions sit in the first column,
// spin edits in the next ones, units last.
#include "SpinEdit.h"

#include "model/ProjectInputs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <variant>

class ColorGrid;
class InputWidgets;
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
    Input input;
    QString caption;
};

// A bold check box of a program preference, not of the project.
struct Setting {
    QCheckBox** control;
    const char* name;
    QString caption;
    bool checked;
};

// Caption (one line per entry), spin edit, unit; an input whose minimum stands for no value
// shows noneText there.
struct Spin {
    Input input;
    QStringList caption;
    QString unit;
    QString noneText = {};
};

// Caption, two spin edits side by side, unit.
struct SpinPair {
    Input firstInput;
    Input secondInput;
    QString caption;
    QString unit;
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
    Input colour;
    Input brightnessInput;
};

// Opacity track bar (1..64, ticks below) after its label.
struct Opacity {
    Input input;
    QString label;
};

struct Radio {
    Input input;
    QString caption;
    QStringList items;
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

// A caption and a named label after it; with apply given, a button "Применить" after the label.
struct ValueLabel {
    QLabel** control;
    const char* name;
    QString caption;
    QString text;
    QPushButton** apply = nullptr;
    const char* applyName = nullptr;
};

// A push button across the page; runs the update with itself as sender when asked to.
struct Button {
    QPushButton** control;
    const char* name;
    QString caption;
    bool runsUpdate = true;
};

// A note about the field above it, across the page, hidden while it is empty; its room is
// kept, so the page does not move when it shows.
struct Note {
    QLabel** control;
    const char* name;
};

// A widget of its own across the page; it wires its own changes.
struct Widget {
    QWidget* widget;
};

}  // namespace rows

using PageRow = std::variant<rows::Check, rows::Setting, rows::Spin, rows::SpinPair, rows::ColumnHeads, rows::Heading,
                             rows::Colour, rows::Opacity, rows::Radio, rows::TextureButton, rows::ValueLabel,
                             rows::Button, rows::Note, rows::Widget>;

using ChangeHandler = std::function<void(QObject* sender)>;

// Lays the rows out on `page` (which gets a grid layout), wires every control's change to
// `onChange` and lists the controls of inputs in `inputs`.
void BuildPage(QWidget* page, std::initializer_list<PageRow> rows, InputWidgets& inputs, const ChangeHandler& onChange);
