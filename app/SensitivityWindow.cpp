#include "SensitivityWindow.h"

#include "PlotExport.h"

#include "report/SweepWriters.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const char* const WarningStyle = "color: #c00000; font-weight: bold;";

// The change of the pipe's speed (pipe) or the waveguide's, in percent, at which
// sin I′ = sin I · (c_p′/c_p) / (c_w′/c_w) reaches 1 and the refracted wave ends.
double WaveLostAt(double sinIncidence, bool pipe)
{
    return pipe ? (1 / sinIncidence - 1) * 100 : (sinIncidence - 1) * 100;
}

QString Signed(double value, int decimals)
{
    const QString text = LocalNumber(value, decimals);
    return text.startsWith('-') || LocalNumber(std::fabs(value), decimals) == LocalNumber(0, decimals) ? text
                                                                                                       : "+" + text;
}

QString FaultList(const std::vector<PathFault>& faults)
{
    QStringList reasons;
    for (PathFault fault : faults) reasons << QString::fromStdString(PathFaultText(fault));
    return reasons.join('\n');
}

// "от −2,31 до +2,10 %", or the one end there is.
QString RangeWords(const ToleratedRange& range)
{
    if (range.Low && range.High)
        return SensitivityWindow::tr("от %1 до %2 %").arg(Signed(*range.Low, 2), Signed(*range.High, 2));
    if (range.High) return SensitivityWindow::tr("до %1 %").arg(Signed(*range.High, 2));
    if (range.Low) return SensitivityWindow::tr("от %1 %").arg(Signed(*range.Low, 2));
    return SensitivityWindow::tr("при любом изменении");
}

QDoubleSpinBox* PercentSpin(QWidget* parent, const char* name, double value)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(-50, 50);
    spin->setDecimals(1);
    spin->setSingleStep(1);
    spin->setSuffix(" %");
    spin->setValue(value);
    return spin;
}

}  // namespace

SensitivityWindow::SensitivityWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("SensitivityForm");
    setWindowTitle(tr("Чувствительность"));

    PipeFrom = PercentSpin(this, "PipeFromSpin", -5);
    PipeTo = PercentSpin(this, "PipeToSpin", 5);
    WaveguideFrom = PercentSpin(this, "WaveguideFromSpin", -10);
    WaveguideTo = PercentSpin(this, "WaveguideToSpin", 10);
    ToleranceSpin = new QDoubleSpinBox(this);
    ToleranceSpin->setObjectName("ToleranceSpin");
    ToleranceSpin->setRange(0, 1000);
    ToleranceSpin->setDecimals(2);
    ToleranceSpin->setSingleStep(0.1);
    ToleranceSpin->setSuffix(tr(" мм"));
    ToleranceSpin->setToolTip(tr("Промах, который ещё принимает отражатель; сначала половина его диаметра"));

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(tr("Скорость в трубе:"), this), 0, 0);
    inputs->addWidget(new QLabel(tr("от"), this), 0, 1);
    inputs->addWidget(PipeFrom, 0, 2);
    inputs->addWidget(new QLabel(tr("до"), this), 0, 3);
    inputs->addWidget(PipeTo, 0, 4);
    inputs->addWidget(new QLabel(tr("Скорость в волноводе:"), this), 1, 0);
    inputs->addWidget(new QLabel(tr("от"), this), 1, 1);
    inputs->addWidget(WaveguideFrom, 1, 2);
    inputs->addWidget(new QLabel(tr("до"), this), 1, 3);
    inputs->addWidget(WaveguideTo, 1, 4);
    inputs->addWidget(new QLabel(tr("Допуск:"), this), 0, 5);
    inputs->addWidget(ToleranceSpin, 0, 6);
    inputs->setColumnStretch(7, 1);

    nominal_ = new QLabel(this);
    nominal_->setObjectName("NominalLabel");
    nominal_->setWordWrap(true);
    faults_ = new QLabel(this);
    faults_->setObjectName("PathFaultsLabel");
    faults_->setWordWrap(true);
    faults_->setStyleSheet(WarningStyle);

    plots_ = new QWidget(this);
    plots_->setObjectName("Plots");
    plots_->setAutoFillBackground(true);
    pipePlot_ = MakePlot(tr("Изменение скорости в трубе, %"), "PipePlot");
    waveguidePlot_ = MakePlot(tr("Изменение скорости в волноводе, %"), "WaveguidePlot");
    range_ = new QLabel(plots_);
    range_->setObjectName("RangeLabel");
    range_->setWordWrap(true);
    range_->setContentsMargins(8, 0, 8, 4);
    auto* plotLayout = new QVBoxLayout(plots_);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addWidget(pipePlot_.view, 1);
    plotLayout->addWidget(waveguidePlot_.view, 1);
    plotLayout->addWidget(range_);

    const SaveButtons save = MakeSaveButtons(this, tr("Сохранить точки графиков в файл CSV"));
    SaveTableButton = save.table;
    SavePlotButton = save.plot;
    connect(SaveTableButton, &QPushButton::clicked, this, &SensitivityWindow::SaveTableClick);
    connect(SavePlotButton, &QPushButton::clicked, this, &SensitivityWindow::SavePlotClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(nominal_);
    layout->addWidget(faults_);
    layout->addWidget(plots_, 1);
    layout->addLayout(save.row);

    for (QDoubleSpinBox* spin : {PipeFrom, PipeTo, WaveguideFrom, WaveguideTo})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &SensitivityWindow::Replot);
    connect(ToleranceSpin, &QDoubleSpinBox::valueChanged, this, &SensitivityWindow::ToleranceEdited);

    ChooseFile = SaveFileDialog(this);
    Messages = std::make_shared<MessageBoxes>(this);

    tableName_ = tr("Чувствительность.csv");
    plotName_ = tr("Чувствительность.png");
    plotFilter_ = PngFileFilter();
    ShowDesign(SensitivityDesign{});
    resize(760, 820);
}

SensitivityWindow::Plot SensitivityWindow::MakePlot(const QString& changeTitle, const char* name)
{
    Plot plot;
    plot.chart = new QChart;
    plot.chart->setObjectName(name);
    plot.chart->legend()->setAlignment(Qt::AlignBottom);
    plot.chart->setMargins(QMargins(4, 4, 4, 4));
    // The axes' numbers with the interface's decimal mark, as the text under the plots.
    plot.chart->setLocalizeNumbers(true);
    plot.chart->setLocale(QLocale());

    plot.toleranceTop = new QLineSeries(plot.chart);
    plot.toleranceBottom = new QLineSeries(plot.chart);
    plot.tolerance = new QAreaSeries(plot.toleranceTop, plot.toleranceBottom);
    plot.tolerance->setName(tr("Допуск"));
    plot.tolerance->setColor(QColor(80, 180, 80, 60));
    plot.tolerance->setBorderColor(QColor(80, 180, 80, 140));
    plot.miss = new QLineSeries;
    plot.miss->setName(tr("Промах, мм"));
    plot.miss->setPen(QPen(QColor(0, 70, 190), 2));
    plot.incidenceChange = new QLineSeries;
    plot.incidenceChange->setName("I′ − I, °");
    plot.incidenceChange->setPen(QPen(QColor(200, 90, 0), 2, Qt::DashLine));
    plot.waveLost = new QLineSeries;
    plot.waveLost->setName(tr("Нет преломлённой волны"));
    plot.waveLost->setPen(QPen(QColor(190, 30, 30), 1.5, Qt::DotLine));
    plot.chart->addSeries(plot.tolerance);
    plot.chart->addSeries(plot.miss);
    plot.chart->addSeries(plot.incidenceChange);
    plot.chart->addSeries(plot.waveLost);

    plot.changeAxis = new QValueAxis;
    plot.changeAxis->setTitleText(changeTitle);
    plot.changeAxis->setLabelFormat("%.1f");
    plot.missAxis = new QValueAxis;
    plot.missAxis->setTitleText(tr("Промах, мм"));
    plot.angleAxis = new QValueAxis;
    plot.angleAxis->setTitleText("I′ − I, °");
    plot.chart->addAxis(plot.changeAxis, Qt::AlignBottom);
    plot.chart->addAxis(plot.missAxis, Qt::AlignLeft);
    plot.chart->addAxis(plot.angleAxis, Qt::AlignRight);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(plot.tolerance), static_cast<QAbstractSeries*>(plot.miss),
          static_cast<QAbstractSeries*>(plot.waveLost)}) {
        series->attachAxis(plot.changeAxis);
        series->attachAxis(plot.missAxis);
    }
    plot.incidenceChange->attachAxis(plot.changeAxis);
    plot.incidenceChange->attachAxis(plot.angleAxis);

    plot.view = new QChartView(plot.chart, plots_);
    plot.view->setRenderHint(QPainter::Antialiasing);
    plot.view->setMinimumHeight(260);
    return plot;
}

void SensitivityWindow::ShowDesign(const SensitivityDesign& design)
{
    if (shown_ && design == design_) return;  // runs every frame
    const bool reflectorChanged = !shown_ || design.ReflectorRadius != design_.ReflectorRadius;
    design_ = design;
    shown_ = true;

    const QString reasons = FaultList(design.Faults);
    // Faults of the wall alone still leave a designed waveguide: they are shown above its plots.
    faults_->setText(reasons.isEmpty() && !design.Valid ? tr("Нет пути звука при расчётных скоростях") : reasons);
    faults_->setVisible(!design.Valid || !reasons.isEmpty());
    nominal_->setText(design.Valid ? tr("Расчётные скорости: в трубе %1 м/с, в волноводе %2 м/с; "
                                        "I = %3°, волновод под углом W = %4° к нормали; луч %5 мм.")
                                         .arg(LocalNumber(design.PipeSpeed, 1), LocalNumber(design.WaveguideSpeed, 1),
                                              LocalNumber(design.IncidenceAngle, 2),
                                              LocalNumber(design.RefractionAngle, 2), LocalNumber(design.RayLength, 2))
                                   : QString());
    nominal_->setVisible(design.Valid);

    if (reflectorChanged && !toleranceEdited_) {
        settingTolerance_ = true;
        ToleranceSpin->setValue(design.ReflectorRadius);
        settingTolerance_ = false;
    }
    Replot();
}

void SensitivityWindow::ToleranceEdited()
{
    if (settingTolerance_) return;  // ShowDesign plots anew itself
    toleranceEdited_ = true;
    Replot();
}

double SensitivityWindow::Tolerance() const { return ToleranceSpin->value(); }

std::vector<SpeedDrift> SensitivityWindow::PlottedPoints() const
{
    std::vector<SpeedDrift> points = pipePoints_;
    points.insert(points.end(), waveguidePoints_.begin(), waveguidePoints_.end());
    return points;
}

void SensitivityWindow::Replot()
{
    const SpeedSteps pipe{PipeFrom->value(), PipeTo->value(), PlotPoints};
    const SpeedSteps waveguide{WaveguideFrom->value(), WaveguideTo->value(), PlotPoints};
    pipePoints_ = SweepSpeeds(design_, pipe, {0, 0, 1});
    waveguidePoints_ = SweepSpeeds(design_, {0, 0, 1}, waveguide);
    ReplotOne(pipePlot_, pipePoints_, true, pipe.From, pipe.To);
    ReplotOne(waveguidePlot_, waveguidePoints_, false, waveguide.From, waveguide.To);
    range_->setText(RangeText());
}

void SensitivityWindow::ReplotOne(Plot& plot, const std::vector<SpeedDrift>& points, bool pipe, double from, double to)
{
    QList<QPointF> miss, change;
    double maxMiss = 0, minChange = 0, maxChange = 0;
    // Beyond the critical angle there is no ray: the curves stop there.
    for (const SpeedDrift& d : points) {
        if (!d.Ray) continue;
        const double x = pipe ? d.PipeChange : d.WaveguideChange;
        miss << QPointF(x, d.Ray->Miss);
        change << QPointF(x, d.Ray->IncidenceChange);
        maxMiss = std::max(maxMiss, d.Ray->Miss);
        minChange = std::min(minChange, d.Ray->IncidenceChange);
        maxChange = std::max(maxChange, d.Ray->IncidenceChange);
    }
    plot.miss->replace(miss);
    plot.incidenceChange->replace(change);

    double low = std::min(from, to), high = std::max(from, to);
    if (low == high) {
        low -= 1;
        high += 1;
    }
    const double tolerance = Tolerance();
    plot.toleranceTop->replace(QList<QPointF>{{low, tolerance}, {high, tolerance}});
    plot.toleranceBottom->replace(QList<QPointF>{{low, 0}, {high, 0}});

    plot.changeAxis->setRange(low, high);
    plot.missAxis->setRange(0, std::max({maxMiss, tolerance, 1e-3}) * 1.1);
    plot.missAxis->applyNiceNumbers();

    QList<QPointF> lost;
    if (design_.SinIncidence > 0) {
        const double at = WaveLostAt(design_.SinIncidence, pipe);
        if (at >= low && at <= high) lost = {{at, plot.missAxis->min()}, {at, plot.missAxis->max()}};
    }
    plot.waveLost->replace(lost);
    plot.waveLost->setVisible(!lost.isEmpty());
    const double angleSpan = std::max(maxChange - minChange, 1e-3);
    plot.angleAxis->setRange(minChange - angleSpan * 0.05, maxChange + angleSpan * 0.05);
    plot.angleAxis->applyNiceNumbers();
}

QString SensitivityWindow::RangeText() const
{
    const std::optional<ToleratedChanges> range = ToleratedSpeedChanges(design_, Tolerance());
    if (!range) return tr("Нет пути звука при расчётных скоростях: волновод не рассчитан.");
    QString text = tr("Промах не больше %1 мм: скорость в трубе %2, скорость в волноводе %3 "
                      "(каждая при расчётной другой).")
                       .arg(LocalNumber(Tolerance(), 2), RangeWords(range->Pipe), RangeWords(range->Waveguide));
    if (design_.SinIncidence > 0) {
        text += tr("\nПреломлённой волны нет (за критическим углом) при скорости в трубе выше %1 % "
                   "или в волноводе ниже %2 %.")
                    .arg(Signed(WaveLostAt(design_.SinIncidence, true), 2),
                         Signed(WaveLostAt(design_.SinIncidence, false), 2));
    }
    return text;
}

void SensitivityWindow::SaveTableClick()
{
    if (ChooseTableFile(ChooseFile, tableName_)) SaveTable(tableName_);
}

void SensitivityWindow::SavePlotClick()
{
    if (ChoosePlotFile(ChooseFile, plotName_, plotFilter_)) SavePlot(plotName_);
}

bool SensitivityWindow::SaveTable(const QString& fileName)
{
    return SaveFileBytes(fileName, QByteArray::fromStdString(WriteSweepCsv(PlottedPoints())), *Messages);
}

bool SensitivityWindow::SavePlot(const QString& fileName)
{
    // The plots as laid out in the window.
    return SavePlotPicture(plots_, fileName, windowTitle(), *Messages);
}
