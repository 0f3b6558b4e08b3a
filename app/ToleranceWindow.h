#pragma once
// "Допуски": does the project work over its operating temperatures with the workshop's
// tolerances? The verdict in plain words, the miss of the nominal build and of the worst corner
// against temperature with the allowed miss as a band, the map of the two speeds' changes with
// the region that works and the line the temperature draws across it, and the yield as a
// histogram of each random build's worst miss. The yield runs in pieces on the window's own
// thread, so the window stays responsive; every edit starts it anew. Saved as a table (CSV or
// JSON) or a picture (PNG, SVG).
#include "PlotExport.h"

#include "editors/UserMessages.h"
#include "model/SpeedSensitivity.h"
#include "model/tolerance/ToleranceAnalysis.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <vector>

class QAreaSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTimer;
class QValueAxis;

class ToleranceWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToleranceWindow(QWidget* parent = nullptr);

    // Shows the analysis of `store`; nothing is recomputed while its design stays the same.
    void ShowStore(const Parameters& store);
    // The report shown, with the yield once its run has finished.
    const ToleranceReport& Report() const { return report_; }
    QString VerdictText() const;

    // The yield run: whether pieces remain, and all of them at once (tests never wait on the timer).
    bool YieldRunning() const;
    void FinishYieldNow();

    // The histogram of the worst miss per build: HistogramBins bins of the allowed miss / 10 each
    // from 0, then the builds that miss by more, then those that lose the wave or leave the wall.
    static constexpr int HistogramBins = 30;
    std::vector<int> HistogramCounts() const { return counts_; }
    // The histogram's caption: "Выход годных 97,3 % (9730 из 10000, зерно 1)", or why there is none yet.
    QString YieldText() const;

    // "Сохранить таблицу..." and "Сохранить график...": ask for a file and write it.
    void SaveTableClick();
    void SavePlotClick();
    // The table is the miss against temperature as CSV, or the whole analysis as JSON when the
    // name ends .json; the picture's format is the name's extension: png or svg.
    bool SaveTable(const QString& fileName);
    bool SavePlot(const QString& fileName);

    FileChooser ChooseFile;
    std::shared_ptr<UserMessages> Messages;

    // Builds evaluated per timer tick.
    static constexpr int BuildsPerPiece = 2000;
    // Cells of the speed map along each axis.
    static constexpr int MapSteps = 121;

    QSpinBox* SamplesSpin = nullptr;
    QSpinBox* SeedSpin = nullptr;
    QProgressBar* Progress = nullptr;
    QPushButton* SaveTableButton = nullptr;
    QPushButton* SavePlotButton = nullptr;

    struct TemperaturePlot {
        QChart* chart = nullptr;
        QLineSeries* nominal = nullptr;
        QLineSeries* worst = nullptr;
        QLineSeries *allowedTop = nullptr, *allowedBottom = nullptr;
        QAreaSeries* allowed = nullptr;
        QLineSeries *workingFrom = nullptr, *workingTo = nullptr;  // vertical lines; empty outside the range
        QValueAxis *temperatureAxis = nullptr, *missAxis = nullptr;
    };
    struct MapPlot {
        QChart* chart = nullptr;
        QLineSeries *regionTop = nullptr, *regionBottom = nullptr;
        QAreaSeries* region = nullptr;  // where the nominal geometry works
        QLineSeries* temperatureLine = nullptr;
        QScatterSeries *cold = nullptr, *design = nullptr, *hot = nullptr;
        QValueAxis *pipeAxis = nullptr, *waveguideAxis = nullptr;
    };
    struct HistogramPlot {
        QChart* chart = nullptr;
        QLineSeries *countsTop = nullptr, *countsBottom = nullptr;
        QAreaSeries* counts = nullptr;
        QLineSeries *beyondTop = nullptr, *beyondBottom = nullptr;
        QAreaSeries* beyond = nullptr;
        QLineSeries *failedTop = nullptr, *failedBottom = nullptr;
        QAreaSeries* failed = nullptr;
        QLineSeries* allowedLine = nullptr;
        QValueAxis *missAxis = nullptr, *countAxis = nullptr;
    };
    const TemperaturePlot& Temperature() const { return temperaturePlot_; }
    const MapPlot& Map() const { return mapPlot_; }
    const HistogramPlot& Histogram() const { return histogramPlot_; }

private:
    void MakeTemperaturePlot();
    void MakeMapPlot();
    void MakeHistogramPlot();
    QChartView* ViewOf(QChart* chart, const char* name);
    void ShowTexts();
    void ReplotTemperature();
    void ReplotMap();
    void ReplotHistogram();
    void StartYield();
    void RunPiece();
    void YieldFinished();

    ToleranceDesign design_;
    SensitivityDesign speeds_;  // the same nominal path for the map
    bool shown_ = false;
    ToleranceReport report_;
    std::vector<double> temperatures_;
    std::vector<double> worstMiss_;
    std::size_t next_ = 0;
    bool running_ = false;
    std::uint64_t seed_ = DefaultYieldSeed;
    std::vector<int> counts_;
    QTimer* timer_ = nullptr;

    TemperaturePlot temperaturePlot_;
    MapPlot mapPlot_;
    HistogramPlot histogramPlot_;
    QWidget* plots_ = nullptr;  // what the picture shows
    QLabel* verdict_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* ranges_ = nullptr;
    QString tableName_, plotName_, plotFilter_;
};
