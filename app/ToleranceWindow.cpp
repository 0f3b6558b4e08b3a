#include "ToleranceWindow.h"

#include "report/ToleranceWriters.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const FailStyle = "color: #c00000; font-weight: bold;";
const char* const WorksStyle = "color: #006000; font-weight: bold;";

std::string DecimalPoint() { return QString(QLocale().decimalPoint()).toStdString(); }

QString Celsius(double t, int decimals = 0)
{
    return QString::fromStdString(TemperatureText(t, DecimalPoint(), decimals)) + " °C";
}

QChart* NewChart(const char* name)
{
    auto* chart = new QChart;
    chart->setObjectName(name);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The axes' numbers with the interface's decimal mark, as the texts beside them.
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    return chart;
}

QValueAxis* NewAxis(QChart* chart, const QString& title, Qt::Alignment side)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    chart->addAxis(axis, side);
    return axis;
}

// A filled area between two lines the caller fills, attached to both axes.
QAreaSeries* NewArea(QChart* chart, QLineSeries*& top, QLineSeries*& bottom, const QString& name, QColor fill)
{
    top = new QLineSeries(chart);
    bottom = new QLineSeries(chart);
    auto* area = new QAreaSeries(top, bottom);
    area->setName(name);
    area->setColor(fill);
    area->setBorderColor(fill.darker(130));
    chart->addSeries(area);
    return area;
}

QLineSeries* NewLine(QChart* chart, const QString& name, const QPen& pen)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    chart->addSeries(line);
    return line;
}

QScatterSeries* NewMark(QChart* chart, QColor color)
{
    auto* mark = new QScatterSeries;
    mark->setColor(color);
    mark->setBorderColor(Qt::black);
    mark->setMarkerSize(10);
    chart->addSeries(mark);
    return mark;
}

void AttachAll(QChart* chart, QValueAxis* x, QValueAxis* y)
{
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

void HideFromLegend(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// Ticks at round steps from 0, about `ticks` of them over `span`, and their labels' digits.
void RoundTicks(QValueAxis* axis, double span, int ticks)
{
    const double raw = std::max(span, 1e-9) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (power * factor >= raw) {
            step = power * factor;
            break;
        }
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)) + (step / power == 2.5 ? 1 : 0));
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
}

// A vertical line from the axis' bottom to its top at `x`, none without one.
QList<QPointF> Vertical(std::optional<double> x, const QValueAxis* y)
{
    if (!x) return {};
    return {{*x, y->min()}, {*x, y->max()}};
}

// A bar of the histogram as the top and bottom of its area: from `from` to `to`, `count` high.
void Bar(QList<QPointF>& top, QList<QPointF>& bottom, double from, double to, double count)
{
    top << QPointF(from, count) << QPointF(to, count);
    bottom << QPointF(from, 0) << QPointF(to, 0);
}

}  // namespace

ToleranceWindow::ToleranceWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ToleranceForm");
    setWindowTitle(tr("Допуски"));

    SamplesSpin = new QSpinBox(this);
    SamplesSpin->setObjectName("SamplesSpin");
    SamplesSpin->setRange(100, 1000000);
    SamplesSpin->setSingleStep(1000);
    SamplesSpin->setValue(DefaultYieldSamples);
    SamplesSpin->setToolTip(tr("Сколько случайных сборок в пределах допусков проверить"));
    SeedSpin = new QSpinBox(this);
    SeedSpin->setObjectName("SeedSpin");
    SeedSpin->setRange(0, std::numeric_limits<int>::max());
    SeedSpin->setValue(int(DefaultYieldSeed));
    SeedSpin->setToolTip(tr("С одним зерном выход годных одинаков при каждом расчёте"));
    Progress = new QProgressBar(this);
    Progress->setObjectName("YieldProgress");
    Progress->setFormat(tr("Сборки: %p %"));
    Progress->hide();
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(new QLabel(tr("Сборок:"), this));
    inputs->addWidget(SamplesSpin);
    inputs->addWidget(new QLabel(tr("Зерно:"), this));
    inputs->addWidget(SeedSpin);
    inputs->addWidget(Progress, 1);
    inputs->addStretch(0);

    plots_ = new QWidget(this);
    plots_->setObjectName("Plots");
    plots_->setAutoFillBackground(true);
    verdict_ = new QLabel(plots_);
    verdict_->setObjectName("VerdictLabel");
    verdict_->setWordWrap(true);
    notes_ = new QLabel(plots_);
    notes_->setObjectName("NotesLabel");
    notes_->setWordWrap(true);
    ranges_ = new QLabel(plots_);
    ranges_->setObjectName("RangesLabel");
    ranges_->setWordWrap(true);
    MakeTemperaturePlot();
    MakeMapPlot();
    MakeHistogramPlot();
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(8, 4, 8, 0);
    for (QLabel* label : {verdict_, notes_, ranges_}) texts->addWidget(label);
    auto* lower = new QHBoxLayout;
    lower->addWidget(ViewOf(mapPlot_.chart, "MapView"), 1);
    lower->addWidget(ViewOf(histogramPlot_.chart, "HistogramView"), 1);
    auto* plotLayout = new QVBoxLayout(plots_);
    plotLayout->setContentsMargins(0, 0, 0, 4);
    plotLayout->addLayout(texts);
    plotLayout->addWidget(ViewOf(temperaturePlot_.chart, "TemperatureView"), 1);
    plotLayout->addLayout(lower, 1);

    const SaveButtons save =
        MakeSaveButtons(this, tr("Сохранить промах по температурам в файл CSV или весь расчёт в JSON"));
    SaveTableButton = save.table;
    SavePlotButton = save.plot;
    connect(SaveTableButton, &QPushButton::clicked, this, &ToleranceWindow::SaveTableClick);
    connect(SavePlotButton, &QPushButton::clicked, this, &ToleranceWindow::SavePlotClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(plots_, 1);
    layout->addLayout(save.row);

    // The yield runs a piece per pass of the event loop, so edits and repaints come between.
    timer_ = new QTimer(this);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &ToleranceWindow::RunPiece);
    for (QSpinBox* spin : {SamplesSpin, SeedSpin})
        connect(spin, &QSpinBox::valueChanged, this, &ToleranceWindow::StartYield);

    ChooseFile = SaveFileDialog(this);
    Messages = std::make_shared<MessageBoxes>(this);
    tableName_ = tr("Допуски.csv");
    plotName_ = tr("Допуски.png");
    plotFilter_ = PngFileFilter();
    resize(1100, 940);
}

QChartView* ToleranceWindow::ViewOf(QChart* chart, const char* name)
{
    auto* view = new QChartView(chart, plots_);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(280);
    return view;
}

void ToleranceWindow::MakeTemperaturePlot()
{
    TemperaturePlot& p = temperaturePlot_;
    p.chart = NewChart("TemperaturePlot");
    p.chart->setTitle(tr("Промах луча в рабочем диапазоне температур"));
    p.allowed = NewArea(p.chart, p.allowedTop, p.allowedBottom, tr("Допустимый промах"), QColor(80, 180, 80, 60));
    p.nominal = NewLine(p.chart, tr("Без допусков"), QPen(QColor(0, 70, 190), 2));
    p.worst = NewLine(p.chart, tr("Худшее сочетание допусков"), QPen(QColor(200, 90, 0), 2, Qt::DashLine));
    const QPen edge(QColor(190, 30, 30), 1.5, Qt::DotLine);
    p.workingFrom = NewLine(p.chart, tr("Граница работы без допусков"), edge);
    p.workingTo = NewLine(p.chart, QString(), edge);
    HideFromLegend(p.chart, p.workingTo);
    p.temperatureAxis = NewAxis(p.chart, tr("Температура, °C"), Qt::AlignBottom);
    p.missAxis = NewAxis(p.chart, tr("Промах, мм"), Qt::AlignLeft);
    AttachAll(p.chart, p.temperatureAxis, p.missAxis);
}

void ToleranceWindow::MakeMapPlot()
{
    MapPlot& p = mapPlot_;
    p.chart = NewChart("MapPlot");
    p.chart->setTitle(tr("Где работает без допусков (○ — расчётная температура)"));
    p.region = NewArea(p.chart, p.regionTop, p.regionBottom, tr("Работает"), QColor(80, 180, 80, 90));
    p.region->setPen(Qt::NoPen);
    p.temperatureLine = NewLine(p.chart, tr("Температура"), QPen(QColor(190, 30, 30), 2));
    p.cold = NewMark(p.chart, QColor(60, 120, 230));
    p.design = NewMark(p.chart, Qt::white);
    p.hot = NewMark(p.chart, QColor(230, 60, 40));
    p.pipeAxis = NewAxis(p.chart, tr("Изменение скорости в трубе, %"), Qt::AlignBottom);
    p.waveguideAxis = NewAxis(p.chart, tr("Изменение скорости в волноводе, %"), Qt::AlignLeft);
    AttachAll(p.chart, p.pipeAxis, p.waveguideAxis);
}

void ToleranceWindow::MakeHistogramPlot()
{
    HistogramPlot& p = histogramPlot_;
    p.chart = NewChart("HistogramPlot");
    p.counts = NewArea(p.chart, p.countsTop, p.countsBottom, tr("Сборки"), QColor(0, 70, 190, 140));
    p.beyond = NewArea(p.chart, p.beyondTop, p.beyondBottom, QString(), QColor(200, 90, 0, 160));
    p.failed = NewArea(p.chart, p.failedTop, p.failedBottom, tr("Без волны или вне стенки"), QColor(190, 30, 30, 180));
    p.allowedLine = NewLine(p.chart, tr("Допустимый"), QPen(QColor(40, 140, 40), 2, Qt::DashLine));
    p.missAxis = NewAxis(p.chart, tr("Промах в диапазоне температур, мм"), Qt::AlignBottom);
    p.countAxis = NewAxis(p.chart, tr("Сборок"), Qt::AlignLeft);
    p.countAxis->setLabelFormat("%.0f");
    AttachAll(p.chart, p.missAxis, p.countAxis);
}

void ToleranceWindow::ShowStore(const Parameters& store)
{
    const ToleranceDesign design = MakeToleranceDesign(store);
    if (shown_ && design == design_) return;  // runs every frame
    design_ = design;
    shown_ = true;
    report_ = MakeToleranceReport(store, 0);
    speeds_ = MakeSensitivityDesign(store);
    temperatures_ = OperatingTemperatures(design_.In, ToleranceTemperatureCount);
    ShowTexts();
    ReplotTemperature();
    ReplotMap();
    StartYield();
}

QString ToleranceWindow::VerdictText() const
{
    return QString::fromStdString(ToleranceVerdict(report_, DecimalPoint()));
}

void ToleranceWindow::ShowTexts()
{
    verdict_->setText(VerdictText());
    verdict_->setStyleSheet(report_.Works ? WorksStyle : FailStyle);

    QStringList notes;
    for (PathFault fault : design_.Faults) notes << QString::fromStdString(PathFaultText(fault));
    for (const std::string& note : report_.Notes) notes << QString::fromStdString(note);
    notes_->setText(notes.join('\n'));
    notes_->setVisible(!notes.isEmpty());

    QStringList lines;
    const ToleranceInputs& in = design_.In;
    const QString allowed = LocalNumber(in.AllowedMiss, 2);
    if (design_.Valid && report_.Working) {
        const double from = report_.WorkingFrom.value_or(in.TemperatureMin);
        const double to = report_.WorkingTo.value_or(in.TemperatureMax);
        lines << tr("Без допусков промах не больше %1 мм от %2 до %3").arg(allowed, Celsius(from, 1), Celsius(to, 1));
    } else if (design_.Valid) {
        lines << tr("Без допусков промах больше %1 мм при любой температуре").arg(allowed);
    }
    if (report_.Worst) {
        const BuildState& s = report_.Worst->State;
        const QString at = Celsius(s.Temperature, 1);
        if (!s.Miss)
            lines << tr("Худшее сочетание допусков: преломлённой волны нет при %1").arg(at);
        else if (!s.FitsWall)
            lines << tr("Худшее сочетание допусков: отверстие выходит из стенки");
        else
            lines << tr("Худшее сочетание допусков: промах %1 мм при %2").arg(LocalNumber(*s.Miss, 3), at);
    }
    ranges_->setText(lines.join('\n'));
    ranges_->setVisible(!lines.isEmpty());
}

void ToleranceWindow::ReplotTemperature()
{
    TemperaturePlot& p = temperaturePlot_;
    const ToleranceInputs& in = design_.In;
    double low = in.TemperatureMin, high = in.TemperatureMax;
    if (low == high) {
        low -= 1;
        high += 1;
    }
    // The curves stop where the refracted wave is lost.
    QList<QPointF> nominal, worst;
    double maxMiss = 0;
    for (const BuildState& s : report_.Curve) {
        if (!s.Miss) continue;
        nominal << QPointF(s.Temperature, *s.Miss);
        maxMiss = std::max(maxMiss, *s.Miss);
    }
    if (report_.Worst)
        for (double t : temperatures_) {
            const BuildState s = EvaluateBuild(design_, report_.Worst->Corner, t);
            if (!s.Miss) continue;
            worst << QPointF(t, *s.Miss);
            maxMiss = std::max(maxMiss, *s.Miss);
        }
    p.nominal->replace(nominal);
    p.worst->replace(worst);
    p.worst->setVisible(!worst.isEmpty());

    const double allowed = in.AllowedMiss;
    p.allowedTop->replace(QList<QPointF>{{low, allowed}, {high, allowed}});
    p.allowedBottom->replace(QList<QPointF>{{low, 0}, {high, 0}});
    p.temperatureAxis->setRange(low, high);
    RoundTicks(p.temperatureAxis, high - low, 8);
    // Near the critical angle the miss grows without bound: the band stays readable, the curve
    // leaves the plot at its top.
    const double top =
        allowed > 0 ? std::max(allowed * 1.25, std::min(maxMiss * 1.1, allowed * 4)) : std::max(maxMiss * 1.1, 1e-3);
    p.missAxis->setRange(0, top);
    p.missAxis->applyNiceNumbers();
    p.workingFrom->replace(Vertical(report_.WorkingFrom, p.missAxis));
    p.workingTo->replace(Vertical(report_.WorkingTo, p.missAxis));
    p.workingFrom->setVisible(report_.WorkingFrom || report_.WorkingTo);
    p.workingTo->setVisible(report_.WorkingTo.has_value());
    if (!report_.WorkingFrom && report_.WorkingTo) {
        // The legend's entry belongs to the line that is shown.
        p.workingFrom->replace(Vertical(report_.WorkingTo, p.missAxis));
        p.workingTo->setVisible(false);
    }
    HideFromLegend(p.chart, p.workingTo);  // shown again with its series
}

void ToleranceWindow::ReplotMap()
{
    MapPlot& p = mapPlot_;
    const ToleranceInputs& in = design_.In;
    // The temperature's line: each speed's change in percent of its design value.
    const auto change = [&](std::optional<double> perKelvin, double speed, double t) {
        return perKelvin && speed > 0 ? 100 * *perKelvin * (t - in.DesignTemperature) / speed : 0.0;
    };
    QList<QPointF> line;
    double xSpan = 0, ySpan = 0;
    for (double t : temperatures_) {
        const QPointF point(change(in.PipePerKelvin, design_.PipeSpeed, t),
                            change(in.WaveguidePerKelvin, design_.WaveguideSpeed, t));
        line << point;
        xSpan = std::max(xSpan, std::fabs(point.x()));
        ySpan = std::max(ySpan, std::fabs(point.y()));
    }
    p.temperatureLine->replace(design_.Valid ? line : QList<QPointF>{});
    const bool marks = design_.Valid && !line.isEmpty();
    p.cold->replace(marks ? QList<QPointF>{line.first()} : QList<QPointF>{});
    p.hot->replace(marks ? QList<QPointF>{line.last()} : QList<QPointF>{});
    p.design->replace(design_.Valid ? QList<QPointF>{{0, 0}} : QList<QPointF>{});
    p.cold->setName(Celsius(in.TemperatureMin));
    p.hot->setName(Celsius(in.TemperatureMax));
    p.design->setName(Celsius(in.DesignTemperature));

    xSpan = std::max(1.0, xSpan * 1.3);
    ySpan = std::max(1.0, ySpan * 1.3);
    p.pipeAxis->setRange(-xSpan, xSpan);
    p.waveguideAxis->setRange(-ySpan, ySpan);
    p.pipeAxis->applyNiceNumbers();
    p.waveguideAxis->applyNiceNumbers();

    // The region where the nominal build works, column by column: for one pipe speed the miss
    // depends on I′ alone, which grows with the pipe's speed over the waveguide's, so the
    // waveguide speeds that work are one interval, its ends found on the grid and refined.
    QList<QPointF> top, bottom;
    const double allowed = in.AllowedMiss;
    const auto works = [&](double x, double y) {
        const SpeedDrift d = DriftAt(speeds_, x, y);
        return d.Ray && d.Ray->Miss <= allowed;
    };
    const auto edge = [&](double x, double inside, double outside) {
        for (int i = 0; i < 30; ++i) {
            const double mid = (inside + outside) / 2;
            (works(x, mid) ? inside : outside) = mid;
        }
        return inside;
    };
    const double x0 = p.pipeAxis->min(), x1 = p.pipeAxis->max();
    const double y0 = p.waveguideAxis->min(), y1 = p.waveguideAxis->max();
    const double dy = (y1 - y0) / (MapSteps - 1);
    for (int i = 0; design_.Valid && speeds_.Valid && i < MapSteps; ++i) {
        const double x = x0 + (x1 - x0) * i / (MapSteps - 1);
        int first = -1, last = -1;
        for (int j = 0; j < MapSteps; ++j)
            if (works(x, y0 + dy * j)) {
                if (first < 0) first = j;
                last = j;
            }
        if (first < 0) continue;
        const double lowY = y0 + dy * first, highY = y0 + dy * last;
        bottom << QPointF(x, first > 0 ? edge(x, lowY, lowY - dy) : lowY);
        top << QPointF(x, last < MapSteps - 1 ? edge(x, highY, highY + dy) : highY);
    }
    p.regionTop->replace(top);
    p.regionBottom->replace(bottom);
}

void ToleranceWindow::StartYield()
{
    timer_->stop();
    report_.Yield.reset();
    seed_ = std::uint64_t(SeedSpin->value());
    next_ = 0;
    worstMiss_.assign(design_.Valid ? std::size_t(SamplesSpin->value()) : 0, 0.0);
    counts_.assign(HistogramBins + 2, 0);
    Progress->setRange(0, int(worstMiss_.size()));
    Progress->setValue(0);
    Progress->hide();
    running_ = design_.Valid;
    if (running_) timer_->start();
    ReplotHistogram();
}

bool ToleranceWindow::YieldRunning() const { return running_; }

void ToleranceWindow::FinishYieldNow()
{
    while (running_) RunPiece();
}

void ToleranceWindow::RunPiece()
{
    if (!running_) return;
    const std::size_t last = std::min(next_ + std::size_t(BuildsPerPiece), worstMiss_.size());
    RunYieldBuilds(design_, seed_, temperatures_, next_, last, worstMiss_);
    next_ = last;
    if (next_ >= worstMiss_.size()) {
        YieldFinished();
        return;
    }
    // Shown only once the run takes more than one piece.
    Progress->setValue(int(next_));
    Progress->show();
}

void ToleranceWindow::YieldFinished()
{
    running_ = false;
    timer_->stop();
    Progress->hide();
    report_.Yield = SummariseYield(design_, seed_, std::move(worstMiss_));
    worstMiss_.clear();
    const double width = design_.In.AllowedMiss > 0 ? design_.In.AllowedMiss / 10 : 1e-3;
    for (double miss : report_.Yield->WorstMiss) {
        if (!std::isfinite(miss))
            ++counts_[HistogramBins + 1];
        else
            ++counts_[std::size_t(std::min(std::floor(miss / width), double(HistogramBins)))];
    }
    ReplotHistogram();
}

QString ToleranceWindow::YieldText() const
{
    if (!report_.Yield)
        return running_ ? tr("Выход годных: считается...") : tr("Выход годных не оценить без пути звука");
    const YieldEstimate& y = *report_.Yield;
    return tr("Выход годных %1 % (%2 из %3, зерно %4)")
        .arg(LocalNumber(y.Yield * 100, 1))
        .arg(y.Working)
        .arg(y.Samples)
        .arg(y.Seed);
}

void ToleranceWindow::ReplotHistogram()
{
    HistogramPlot& p = histogramPlot_;
    const double allowed = design_.In.AllowedMiss;
    const double width = allowed > 0 ? allowed / 10 : 1e-3;
    QList<QPointF> top, bottom;
    int highest = 1;
    for (int i = 0; i < HistogramBins; ++i) {
        Bar(top, bottom, width * i, width * (i + 1), counts_[i]);
        highest = std::max(highest, counts_[i]);
    }
    p.countsTop->replace(top);
    p.countsBottom->replace(bottom);
    // The two last bins stand apart, right of the misses.
    const int beyond = counts_[HistogramBins], failed = counts_[HistogramBins + 1];
    top.clear();
    bottom.clear();
    Bar(top, bottom, width * HistogramBins, width * (HistogramBins + 1), beyond);
    p.beyondTop->replace(top);
    p.beyondBottom->replace(bottom);
    p.beyond->setName(tr("Больше %1 мм").arg(LocalNumber(width * HistogramBins, 2)));
    top.clear();
    bottom.clear();
    Bar(top, bottom, width * (HistogramBins + 2), width * (HistogramBins + 3), failed);
    p.failedTop->replace(top);
    p.failedBottom->replace(bottom);
    highest = std::max({highest, beyond, failed});

    p.missAxis->setRange(0, width * (HistogramBins + 4));
    RoundTicks(p.missAxis, width * HistogramBins, 6);
    p.countAxis->setRange(0, highest * 1.1);
    p.countAxis->applyNiceNumbers();
    p.allowedLine->replace(QList<QPointF>{{allowed, 0}, {allowed, p.countAxis->max()}});
    p.chart->setTitle(YieldText());
}

void ToleranceWindow::SaveTableClick()
{
    if (ChooseTableFile(ChooseFile, tableName_, true)) SaveTable(tableName_);
}

void ToleranceWindow::SavePlotClick()
{
    if (ChoosePlotFile(ChooseFile, plotName_, plotFilter_)) SavePlot(plotName_);
}

bool ToleranceWindow::SaveTable(const QString& fileName)
{
    const bool json = QFileInfo(fileName).suffix().toLower() == "json";
    const std::string bytes = WriteTolerance(report_, json ? ToleranceFormat::Json : ToleranceFormat::Csv);
    return SaveFileBytes(fileName, QByteArray::fromStdString(bytes), *Messages);
}

bool ToleranceWindow::SavePlot(const QString& fileName)
{
    return SavePlotPicture(plots_, fileName, windowTitle(), *Messages);
}
