#include "AcousticsWindow.h"

#include "report/ReportTable.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const char* const WarningStyle = "color: #c00000; font-weight: bold;";

QString Number(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals, QString(QLocale().decimalPoint()).toStdString()));
}

// One table row's value as the "Детали" window shows it.
QString ValueText(const ReportRow& row)
{
    switch (row.kind) {
    case ReportRow::Kind::Number:
        return Number(row.Values[0], row.Decimals);
    case ReportRow::Kind::Vector:
        return Number(row.Values[0], row.Decimals) + "; " + Number(row.Values[1], row.Decimals) + "; " +
            Number(row.Values[2], row.Decimals);
    case ReportRow::Kind::Text:
        return QString::fromStdString(row.Text);
    case ReportRow::Kind::Flag:
        return QString::fromStdString(FlagText(row.Flag));
    case ReportRow::Kind::List: {
        QStringList items;
        for (const auto& item : row.Items) items << QString::fromStdString(item.second);
        return items.isEmpty() ? QString::fromUtf8(NoValueText) : items.join("; ");
    }
    case ReportRow::Kind::None:
        return QString::fromUtf8(NoValueText);
    }
    return {};
}

// The acoustics' sections as one table of captions, values and units.
QString FiguresHtml(const DesignAcoustics& acoustics)
{
    QString html = "<table cellspacing='0' cellpadding='1'>";
    for (const ReportSection& section : AcousticsTable(acoustics)) {
        html += "<tr><td colspan='3' style='padding-top:6px'><b>" +
            QString::fromStdString(section.Title).toHtmlEscaped() + "</b></td></tr>";
        for (const ReportRow& row : section.Rows) {
            if (row.kind == ReportRow::Kind::Text) continue;  // the approximation stands under the plot
            html += "<tr><td>" + QString::fromStdString(row.Label).toHtmlEscaped() +
                "</td><td align='right' style='padding-left:12px'>" + ValueText(row).toHtmlEscaped() +
                "</td><td style='padding-left:4px'>" + QString::fromStdString(row.Unit).toHtmlEscaped() + "</td></tr>";
        }
    }
    return html + "</table>";
}

}  // namespace

AcousticsWindow::AcousticsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("AcousticsForm");
    setWindowTitle(tr("Акустика"));

    note_ = new QLabel(this);
    note_->setObjectName("AcousticsNote");
    note_->setWordWrap(true);
    note_->setStyleSheet(WarningStyle);
    figures_ = new QLabel(this);
    figures_->setObjectName("AcousticsFigures");
    figures_->setTextFormat(Qt::RichText);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    chart_ = new QChart;
    chart_->setObjectName("TransmissionPlot");
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    wanted_ = new QLineSeries;
    wanted_->setPen(QPen(QColor(0, 70, 190), 2));
    other_ = new QLineSeries;
    other_->setPen(QPen(QColor(200, 90, 0), 1.5, Qt::DashLine));
    for (QLineSeries*& line : critical_) {
        line = new QLineSeries;
        line->setPen(QPen(QColor(190, 30, 30), 1.5, Qt::DotLine));
    }
    critical_[0]->setName(tr("1-й крит. угол"));
    critical_[1]->setName(tr("2-й крит. угол"));
    design_ = new QScatterSeries;
    design_->setName(tr("Проект"));
    design_->setMarkerSize(11);
    design_->setColor(QColor(0, 150, 0));
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(wanted_), static_cast<QAbstractSeries*>(other_),
          static_cast<QAbstractSeries*>(critical_[0]), static_cast<QAbstractSeries*>(critical_[1]),
          static_cast<QAbstractSeries*>(design_)})
        chart_->addSeries(series);
    angleAxis_ = new QValueAxis;
    angleAxis_->setTitleText(tr("Угол в волноводе W, °"));
    angleAxis_->setRange(0, 90);
    angleAxis_->setTickCount(10);
    angleAxis_->setLabelFormat("%.0f");
    shareAxis_ = new QValueAxis;
    shareAxis_->setTitleText(tr("Доля энергии"));
    shareAxis_->setRange(0, 1);
    shareAxis_->setTickCount(11);
    shareAxis_->setLabelFormat("%.1f");
    chart_->addAxis(angleAxis_, Qt::AlignBottom);
    chart_->addAxis(shareAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(angleAxis_);
        series->attachAxis(shareAxis_);
    }
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(520, 420);
    approximation_ = new QLabel(this);
    approximation_->setObjectName("AcousticsApproximation");
    approximation_->setWordWrap(true);
    approximation_->setText(
        tr("Плоские волны на плоской сварной границе двух твёрдых тел, без контактного слоя, шероховатости и "
           "кривизны трубы. Пучок: дальняя зона круглого поршня (ближняя зона D²/4λ, половина угла на −6 дБ "
           "sin γ = 0,51·λ/D), края пучка преломляются по закону Снеллиуса. Затухание — на 1 МГц, "
           "пропорционально частоте."));

    auto* plot = new QVBoxLayout;
    plot->addWidget(view_, 1);
    plot->addWidget(approximation_);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(figures_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* columns = new QHBoxLayout;
    columns->addLayout(plot, 1);
    columns->addWidget(scroll_, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addLayout(columns, 1);

    ShowDesign(DesignAcoustics{}, ElasticSolid{}, ElasticSolid{});
    resize(1450, 820);
}

void AcousticsWindow::ShowDesign(const DesignAcoustics& acoustics, const ElasticSolid& rod, const ElasticSolid& pipe)
{
    const bool solidsChanged = !shown_ || rod.Longitudinal != rod_.Longitudinal || rod.Shear != rod_.Shear ||
        rod.Density != rod_.Density || pipe.Longitudinal != pipe_.Longitudinal || pipe.Shear != pipe_.Shear ||
        pipe.Density != pipe_.Density;
    if (!solidsChanged && acoustics == acoustics_) return;  // runs every frame
    const bool modeChanged = !shown_ || acoustics.TransverseCase != acoustics_.TransverseCase;
    acoustics_ = acoustics;
    rod_ = rod;
    pipe_ = pipe;
    shown_ = true;

    figures_->setText(FiguresHtml(acoustics));
    // The table whole beside the plot, a scroll bar's width to spare.
    scroll_->setMinimumWidth(figures_->sizeHint().width() + 24);
    QStringList notes;
    if (!acoustics.Available) notes << tr("Нет преломлённой волны или не заданы скорости и плотности");
    if (acoustics.SecondModeEnters && acoustics.SecondModeAngle)
        notes << tr("В трубу входит и продольная волна (под углом %1°): два эха")
                     .arg(Number(*acoustics.SecondModeAngle, 1));
    if (acoustics.Available && acoustics.ReflectorInNearField) notes << tr("Отражатель в ближней зоне ПЭП");
    if (acoustics.Available && acoustics.BeamWidthAtReflector && !acoustics.HoleInBeam)
        notes << tr("Отверстие вне пучка (−6 дБ)");
    note_->setText(notes.join('\n'));
    note_->setVisible(!notes.isEmpty());
    if (solidsChanged || modeChanged) Replot();

    design_->clear();
    if (acoustics.Available && acoustics.EnergyIn) {
        const WaveMode mode = acoustics.TransverseCase ? WaveMode::Shear : WaveMode::Longitudinal;
        design_->append(acoustics.RodAngle, acoustics.EnergyIn->Transmitted(mode));
    }
}

void AcousticsWindow::Replot()
{
    const WaveMode wanted = acoustics_.TransverseCase ? WaveMode::Shear : WaveMode::Longitudinal;
    const WaveMode other = acoustics_.TransverseCase ? WaveMode::Longitudinal : WaveMode::Shear;
    wanted_->setName(acoustics_.TransverseCase ? tr("Поперечная T") : tr("Продольная L"));
    other_->setName(acoustics_.TransverseCase ? tr("Продольная L") : tr("Поперечная T"));
    QList<QPointF> wantedPoints, otherPoints;
    const std::vector<TransmissionPoint> curve = TransmissionCurve(rod_, pipe_, wanted, PlotPoints);
    const std::vector<TransmissionPoint> second = TransmissionCurve(rod_, pipe_, other, PlotPoints);
    for (const TransmissionPoint& p : curve) wantedPoints << QPointF(p.RodAngle, p.Transmitted);
    for (const TransmissionPoint& p : second) otherPoints << QPointF(p.RodAngle, p.Transmitted);
    wanted_->replace(wantedPoints);
    other_->replace(otherPoints);

    // The critical angles as vertical lines; none where the rod is not slower.
    const std::optional<double> angles[2] = {acoustics_.FirstCriticalAngle, acoustics_.SecondCriticalAngle};
    for (int i = 0; i < 2; ++i) {
        critical_[i]->replace(angles[i] ? QList<QPointF>{{*angles[i], 0}, {*angles[i], 1}} : QList<QPointF>{});
        critical_[i]->setVisible(angles[i].has_value());
    }
}
