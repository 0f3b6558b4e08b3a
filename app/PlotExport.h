#pragma once
// What the plot windows ("Чувствительность", "Допуски") share to save what they show: the save
// dialogs behind a seam tests replace, the table's bytes and the plots as a PNG or SVG picture,
// each written whole through WriteFileWhole, a failure told to the user; and numbers with the
// interface's decimal mark, as their texts and axes show them.
#include "editors/UserMessages.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A save dialog: gets the proposed name and the filters, returns false on cancel, else the
// chosen name and the filter selected.
using FileChooser = std::function<bool(QString& fileName, const QString& filters, QString& selectedFilter)>;

// The platform's save dialog over `parent`.
FileChooser SaveFileDialog(QWidget* parent);

// `value` with `decimals` digits and the interface's decimal mark.
QString LocalNumber(double value, int decimals);

// "Сохранить таблицу...": asks for the table's file, starting at `fileName`; a name without an
// extension gets that of the chosen filter (CSV, or JSON when `json` offers it).
bool ChooseTableFile(const FileChooser& choose, QString& fileName, bool json = false);
// "Сохранить график...": the same for a PNG or SVG picture; `filter` remembers the one chosen.
bool ChoosePlotFile(const FileChooser& choose, QString& fileName, QString& filter);
// The filter a plot's name starts with.
QString PngFileFilter();

// Writes the bytes whole; on failure tells the user why.
bool SaveFileBytes(const QString& fileName, const QByteArray& bytes, UserMessages& messages);
// Writes `plots` as laid out on screen: SVG when the name ends .svg, else PNG at twice its
// pixels. On failure tells the user why.
bool SavePlotPicture(QWidget* plots, const QString& fileName, const QString& title, UserMessages& messages);

// "Сохранить таблицу..." and "Сохранить график..." at the right end of a row, named
// SaveTableButton and SavePlotButton; `tableTip` says what the table holds.
struct SaveButtons {
    QPushButton* table = nullptr;
    QPushButton* plot = nullptr;
    QHBoxLayout* row = nullptr;
};
SaveButtons MakeSaveButtons(QWidget* parent, const QString& tableTip);
