#pragma once
// "Акустика": which waves the rod sends into the pipe, how much energy crosses the rod–pipe
// boundary on the way in and back, the loss of the round trip and the beam at the reflector, as
// the report gives them, and a plot of the wanted pipe wave's share of the energy against the
// angle in the rod, the design's angle marked; kept up to date while the editors change the
// project.
#include "model/Acoustics.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QScrollArea;
class QValueAxis;

class AcousticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit AcousticsWindow(QWidget* parent = nullptr);

    // Shows the acoustics of a design with its rod and pipe; nothing is redrawn when they equal
    // the ones shown.
    void ShowDesign(const DesignAcoustics& acoustics, const ElasticSolid& rod, const ElasticSolid& pipe);
    const DesignAcoustics& Acoustics() const { return acoustics_; }

    // Points on each curve of the plot.
    static constexpr int PlotPoints = 361;

    QChart* Chart() const { return chart_; }
    QLineSeries* WantedCurve() const { return wanted_; }
    QLineSeries* OtherCurve() const { return other_; }
    QScatterSeries* DesignPoint() const { return design_; }
    QLabel* Figures() const { return figures_; }

private:
    void Replot();

    DesignAcoustics acoustics_;
    ElasticSolid rod_, pipe_;
    bool shown_ = false;
    QLabel* figures_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* approximation_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* wanted_ = nullptr;
    QLineSeries* other_ = nullptr;
    QLineSeries* critical_[2] = {};
    QScatterSeries* design_ = nullptr;
    QValueAxis* angleAxis_ = nullptr;
    QValueAxis* shareAxis_ = nullptr;
};
