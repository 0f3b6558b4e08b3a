#pragma once
// "Детали": the sounding path as numbers in a modeless window, labelled rows under headings,
// kept up to date while the editors change the project; and the short note the main window's
// status bar shows while the path is invalid.
#include "editors/UserMessages.h"
#include "model/PathReport.h"
#include "report/ReportWriters.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;

class DetailsWindow : public QWidget {
    Q_OBJECT
public:
    explicit DetailsWindow(QWidget* parent = nullptr);

    // Shows `report`; nothing is redrawn when it equals the one shown.
    void ShowReport(const PathReport& report);
    const PathReport& Report() const { return report_; }

    // What "Копировать" and "Сохранить..." write: the inputs, where the record comes from and
    // the figures shown.
    DesignRecord Record() const;
    // The whole record as tab-separated text with the locale's decimal separator.
    QString ReportText() const;

    // "Копировать": the record to the clipboard.
    void CopyButtonClick();
    // "Сохранить...": asks for a file and writes the record as CSV (for scripts or for
    // spreadsheets, by the filter chosen) or JSON.
    void SaveButtonClick();
    // Writes the report to `fileName` through a temporary file, so a failure leaves any earlier
    // file as it was; tells the user why when it fails.
    bool SaveReport(const QString& fileName, ReportFormat format);

    // The save dialog: gets the proposed name and the filter to select, returns false on cancel,
    // else the chosen name and the filter selected.
    std::function<bool(QString& fileName, QString& selectedFilter)> ChooseFile;
    // Tells the user why a file could not be written.
    std::shared_ptr<UserMessages> Messages;
    // The project's file, empty while it has none.
    std::function<QString()> ProjectFile;

    static const QString CsvFilter;
    static QString SpreadsheetFilter();
    static const QString JsonFilter;

    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;

private:
    struct Cell;
    // Walks the table in the order the cells are laid out.
    void ForEachCell(const std::vector<ReportSection>& table, const std::function<void(const Cell&)>& visit) const;
    void Rebuild(const std::vector<ReportSection>& table);

    PathReport report_;
    bool shown_ = false;
    QScrollArea* scroll_ = nullptr;
    QLabel* faults_ = nullptr;  // every reason the path fails, one a line
    QLabel* fitWarnings_ = nullptr;  // every way the parts do not fit, one a line
    std::vector<QLabel*> cells_;
    QString fileName_;
    QString filter_;
};

// A note for the status bar: red while the path is invalid, amber while it is valid but the
// parts do not fit (model/fit/PartsFit.h), with every reason and warning as its tooltip;
// hidden while both hold. A click asks for the details.
class PathStateNote : public QLabel {
    Q_OBJECT
public:
    explicit PathStateNote(QWidget* parent = nullptr);
    void ShowReport(const PathReport& report);
    // Room for the longer of its two texts, whichever it shows: the window is made wide
    // enough for the note, and the panels do not move when it changes.
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pathValid_ = true;
    std::vector<PathFault> faults_;
    DesignAcoustics sound_;
    FitReport fit_;
};
