#pragma once
// "Чувствительность": how far the sounding ray misses the reflector when the pipe's or the
// waveguide's sound speed differs from the nominal one, the waveguide machined for the nominal
// speeds. Two plots (the miss and I′ − I against each speed's change), the tolerance as a band,
// the changes that stay within it written under them; kept up to date while the editors change
// the project, and exported as a table (CSV) or a picture (PNG, SVG).
#include "PlotExport.h"

#include "editors/UserMessages.h"
#include "model/SpeedSensitivity.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QAreaSeries;
class QChart;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

class SensitivityWindow : public QWidget {
    Q_OBJECT
public:
    explicit SensitivityWindow(QWidget* parent = nullptr);

    // Shows `design`; nothing is recomputed when it equals the one shown.
    void ShowDesign(const SensitivityDesign& design);
    const SensitivityDesign& Design() const { return design_; }

    // The plotted table: the pipe's changes with the waveguide at its nominal speed, then the
    // waveguide's with the pipe at its own.
    std::vector<SpeedDrift> PlottedPoints() const;
    double Tolerance() const;
    // The sentences under the plots.
    QString RangeText() const;

    // "Сохранить таблицу..." and "Сохранить график...": ask for a file and write it.
    void SaveTableClick();
    void SavePlotClick();
    // Write through a temporary file, so a failure leaves any earlier file as it was; tell the
    // user why when they fail. The picture's format is the name's extension: png or svg.
    bool SaveTable(const QString& fileName);
    bool SavePlot(const QString& fileName);

    // The save dialogs (PlotExport.h); tests put their own in its place.
    FileChooser ChooseFile;
    // Tells the user why a file could not be written.
    std::shared_ptr<UserMessages> Messages;

    // Points on each plotted curve.
    static constexpr int PlotPoints = 201;

    QDoubleSpinBox* PipeFrom = nullptr;
    QDoubleSpinBox* PipeTo = nullptr;
    QDoubleSpinBox* WaveguideFrom = nullptr;
    QDoubleSpinBox* WaveguideTo = nullptr;
    QDoubleSpinBox* ToleranceSpin = nullptr;
    QPushButton* SaveTableButton = nullptr;
    QPushButton* SavePlotButton = nullptr;

    // One plot: the miss and I′ − I against one speed's change, the tolerance as a band.
    struct Plot {
        QChart* chart = nullptr;
        QChartView* view = nullptr;
        QLineSeries* miss = nullptr;
        QLineSeries* incidenceChange = nullptr;
        QLineSeries* toleranceTop = nullptr;
        QLineSeries* toleranceBottom = nullptr;
        QAreaSeries* tolerance = nullptr;
        QLineSeries* waveLost = nullptr;  // a vertical line where the refracted wave ends; empty when off the plot
        QValueAxis* changeAxis = nullptr;
        QValueAxis* missAxis = nullptr;
        QValueAxis* angleAxis = nullptr;
    };
    const Plot& PipePlot() const { return pipePlot_; }
    const Plot& WaveguidePlot() const { return waveguidePlot_; }

private:
    Plot MakePlot(const QString& changeTitle, const char* name);
    void Replot();
    void ReplotOne(Plot& plot, const std::vector<SpeedDrift>& points, bool pipe, double from, double to);
    void ToleranceEdited();

    SensitivityDesign design_;
    bool shown_ = false;
    bool toleranceEdited_ = false;  // until the user sets it, the tolerance follows the reflector
    bool settingTolerance_ = false;
    std::vector<SpeedDrift> pipePoints_, waveguidePoints_;
    Plot pipePlot_, waveguidePlot_;
    QWidget* plots_ = nullptr;  // what the picture shows: both plots and the text under them
    QLabel* nominal_ = nullptr;
    QLabel* faults_ = nullptr;
    QLabel* range_ = nullptr;
    QString tableName_, plotName_, plotFilter_;
};
