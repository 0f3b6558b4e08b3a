#include "DetailsWindow.h"

#include "files/SafeWrite.h"
#include "model/Params.h"
#include "report/ReportTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const WarningStyle = "color: #c00000; font-weight: bold;";
const char* const GoodStyle = "color: #006000; font-weight: bold;";
// Warnings that leave the path valid: whether the parts fit.
const char* const AdvisoryStyle = "color: #b36b00; font-weight: bold;";

QString Decimal() { return QLocale().decimalPoint(); }

QString Number(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals, Decimal().toStdString()));
}

QString FaultList(const PathReport& report)
{
    QStringList reasons;
    for (PathFault fault : report.Faults) reasons << QString::fromStdString(FaultSentence(fault, report));
    return reasons.join('\n');
}

QString FitList(const PathReport& report)
{
    QStringList warnings;
    for (const FitWarning& w : report.Fit.Warnings) warnings << QString::fromStdString(w.Text);
    return warnings.join('\n');
}

// The waves that enter the pipe and how far the speeds may move before the wanted one is lost,
// for the status note's tooltip.
QString WaveSummary(const PathReport& report)
{
    const DesignAcoustics& a = report.Sound;
    const auto angle = [](std::optional<double> value) {
        return value ? Number(*value, 1) + QStringLiteral("°") : QString::fromUtf8(NoValueText);
    };
    QStringList lines;
    lines << DetailsWindow::tr("Критические углы в волноводе: первый %1, второй %2")
                 .arg(angle(a.FirstCriticalAngle), angle(a.SecondCriticalAngle));
    if (a.Available && a.SecondModeAngle && !a.SecondModeEnters)
        lines << DetailsWindow::tr("В трубу входит и поперечная волна, под углом %1").arg(angle(a.SecondModeAngle));
    if (a.SpeedMarginPipePercent && a.SpeedMarginWaveguidePercent)
        lines << DetailsWindow::tr("Запас до потери волны: скорость в трубе +%1 %, в волноводе %2 %")
                     .arg(Number(*a.SpeedMarginPipePercent, 2), Number(*a.SpeedMarginWaveguidePercent, 2));
    return lines.join('\n');
}

// What a value's cell holds, for its tooltip: the row's caption, the coordinate and the unit.
QString ValueHint(const ReportRow& row, const QString& coordinate = {})
{
    QString hint = QString::fromStdString(row.Label);
    if (!coordinate.isEmpty()) hint += ", " + coordinate;
    if (!row.Unit.empty()) hint += ", " + QString::fromStdString(row.Unit);
    return hint;
}

// Why a figure shows a dash.
QString NoValueReason(const ReportRow& row, const PathReport& report)
{
    if (row.Key == "FirstCriticalAngle" || row.Key == "SecondCriticalAngle")
        return DetailsWindow::tr("волновод не медленнее этой волны в трубе: она входит при любом угле, "
                                 "критического угла нет");
    if (row.Key == "SecondModeAngle") return DetailsWindow::tr("вторая волна в трубу не входит");
    if (row.Key == "SpeedMarginPipePercent" || row.Key == "SpeedMarginWaveguidePercent")
        return DetailsWindow::tr("волну нельзя потерять: нет преломлённой волны или луч идёт по нормали");
    if (row.Key == "CriticalAngle" || row.Key == "CriticalMargin") {
        if (!(report.PipeSpeed > 0)) return DetailsWindow::tr("скорость звука в трубе не задана");
        return DetailsWindow::tr("скорость звука в трубе (%1 м/с) не меньше скорости в волноводе (%2 м/с): "
                                 "преломлённая волна есть при любом угле падения, критического угла нет")
            .arg(Number(report.PipeSpeed, 0), Number(report.WaveguideSpeed, 0));
    }
    return DetailsWindow::tr("для этой геометрии величины нет");
}

}  // namespace

const QString DetailsWindow::CsvFilter = "CSV (*.csv)";
QString DetailsWindow::SpreadsheetFilter() { return tr("CSV для электронных таблиц (*.csv)"); }
const QString DetailsWindow::JsonFilter = "JSON (*.json)";

struct DetailsWindow::Cell {
    enum Style { Plain, Heading, Warning, Advisory, Good };
    Cell(int row, int column, int span, QString text, Qt::Alignment alignment, Style style, QString name = {},
         QString toolTip = {})
        : row(row), column(column), span(span), text(std::move(text)), alignment(alignment), style(style),
          name(std::move(name)), toolTip(std::move(toolTip))
    {}
    int row;
    int column;
    int span;
    QString text;
    Qt::Alignment alignment;
    Style style;
    QString name;  // objectName of a value, for finding it: the row's key
    QString toolTip;
};

DetailsWindow::DetailsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("DetailsForm");
    setWindowTitle(tr("Детали"));

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    CopyButton = new QPushButton(tr("Копировать"), this);
    CopyButton->setObjectName("CopyButton");
    CopyButton->setToolTip(tr("Скопировать все значения в буфер обмена (столбцы через табуляцию)"));
    SaveButton = new QPushButton(tr("Сохранить..."), this);
    SaveButton->setObjectName("SaveButton");
    SaveButton->setToolTip(tr("Сохранить все значения в файл CSV или JSON"));
    connect(CopyButton, &QPushButton::clicked, this, &DetailsWindow::CopyButtonClick);
    connect(SaveButton, &QPushButton::clicked, this, &DetailsWindow::SaveButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    faults_ = new QLabel(this);
    faults_->setObjectName("PathFaultsLabel");
    faults_->setWordWrap(true);
    faults_->setStyleSheet(WarningStyle);
    fitWarnings_ = new QLabel(this);
    fitWarnings_->setObjectName("FitWarningsLabel");
    fitWarnings_->setWordWrap(true);
    fitWarnings_->setStyleSheet(AdvisoryStyle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(faults_);
    layout->addWidget(fitWarnings_);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);

    ChooseFile = [this](QString& fileName, QString& selectedFilter) {
        const QString chosen =
            QFileDialog::getSaveFileName(this, tr("Сохранить детали"), fileName,
                                         CsvFilter + ";;" + SpreadsheetFilter() + ";;" + JsonFilter, &selectedFilter);
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    Messages = std::make_shared<MessageBoxes>(this);

    fileName_ = tr("Детали.csv");
    filter_ = CsvFilter;
    ShowReport(PathReport{});
    resize(600, 600);
}

void DetailsWindow::ForEachCell(const std::vector<ReportSection>& table,
                                const std::function<void(const Cell&)>& visit) const
{
    int r = 0;
    for (const ReportSection& section : table) {
        const bool vectors = std::any_of(section.Rows.begin(), section.Rows.end(),
                                         [](const ReportRow& row) { return row.kind == ReportRow::Kind::Vector; });
        visit({r, 0, 1, QString::fromStdString(section.Title), Qt::AlignLeft | Qt::AlignBottom, Cell::Heading});
        if (vectors)
            for (int i = 0; i < 3; ++i)
                visit({r, 1 + i, 1, QString("XYZ"[i]), Qt::AlignRight | Qt::AlignBottom, Cell::Heading});
        ++r;
        for (const ReportRow& row : section.Rows) {
            const QString key = QString::fromStdString(row.Key);
            const QString label = QString::fromStdString(row.Label);
            const QString unit = QString::fromStdString(row.Unit);
            const QString hint = ValueHint(row);
            auto head = [&] { visit({r, 0, 1, label, Qt::AlignLeft, Cell::Plain, {}, hint}); };
            auto value = [&](const QString& text, int column, Cell::Style style, const QString& name,
                             const QString& toolTip) {
                visit({r, column, 1, text, Qt::AlignRight, style, name, toolTip});
            };
            auto wide = [&](const QString& text, Cell::Style style) {
                visit({r, 1, 4, text, Qt::AlignLeft, style, key, hint});
            };
            switch (row.kind) {
            case ReportRow::Kind::Number:
                head();
                value(Number(row.Values[0], row.Decimals), 1, Cell::Plain, key, hint);
                break;
            case ReportRow::Kind::Vector:
                head();
                for (int i = 0; i < 3; ++i)
                    value(Number(row.Values[i], row.Decimals), 1 + i, Cell::Plain, key + '.' + QString("xyz"[i]),
                          ValueHint(row, QString("XYZ"[i])));
                break;
            case ReportRow::Kind::Text:
                head();
                wide(QString::fromStdString(row.Text), Cell::Plain);
                break;
            case ReportRow::Kind::Flag:
                head();
                wide(QString::fromStdString(FlagText(row.Flag)),
                     row.Flag           ? Cell::Good
                         : row.Advisory ? Cell::Advisory
                                        : Cell::Warning);
                break;
            case ReportRow::Kind::List: {
                if (!row.KeysOnly) continue;  // the reasons and warnings stand above the table, where they can wrap
                QStringList items;
                for (const auto& item : row.Items) items << QString::fromStdString(item.second);
                head();
                wide(items.isEmpty() ? QString::fromUtf8(NoValueText) : items.join("; "), Cell::Plain);
                break;
            }
            case ReportRow::Kind::None:
                head();
                value(QString::fromUtf8(NoValueText), 1, Cell::Plain, key,
                      QString("%1: %2").arg(label, NoValueReason(row, report_)));
                break;
            }
            // A unit stands next to a single value, and after the z column of a point.
            const int unitColumn = row.kind == ReportRow::Kind::Vector ? 4 : 2;
            if (!unit.isEmpty()) visit({r, unitColumn, 1, unit, Qt::AlignLeft, Cell::Plain, {}, hint});
            ++r;
        }
    }
}

void DetailsWindow::Rebuild(const std::vector<ReportSection>& table)
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(0, 0, 0, 0);  // in line with the reasons above
    cells_.clear();
    int lastRow = 0;
    ForEachCell(table, [&](const Cell& c) {
        auto* label = new QLabel(content);
        label->setObjectName(c.name);
        label->setToolTip(c.toolTip);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (c.style == Cell::Heading) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
            // Room above each heading but the first separates the groups.
            if (c.row > 0) label->setContentsMargins(0, 10, 0, 2);
        }
        grid->addWidget(label, c.row, c.column, 1, c.span, c.alignment | Qt::AlignVCenter);
        cells_.push_back(label);
        lastRow = c.row;
    });
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(lastRow + 1, 1);
    scroll_->setWidget(content);
}

void DetailsWindow::ShowReport(const PathReport& report)
{
    if (shown_ && report == report_) return;
    report_ = report;
    shown_ = true;

    const QString reasons = FaultList(report);
    faults_->setText(reasons);
    faults_->setVisible(!reasons.isEmpty());
    const QString warnings = FitList(report);
    fitWarnings_->setText(warnings);
    fitWarnings_->setVisible(!warnings.isEmpty());

    // Every report lays out the same cells (a figure that does not exist shows a dash in place
    // of its number), so the grid is built once.
    const std::vector<ReportSection> table = ReportTable(report);
    if (cells_.empty()) Rebuild(table);
    std::size_t next = 0;
    ForEachCell(table, [&](const Cell& c) {
        QLabel* label = cells_[next++];
        label->setText(c.text);
        label->setToolTip(c.toolTip);  // a dash says why it stands there
        label->setStyleSheet(c.style == Cell::Warning        ? WarningStyle
                                 : c.style == Cell::Advisory ? AdvisoryStyle
                                 : c.style == Cell::Good     ? GoodStyle
                                                             : "");
    });
}

DesignRecord DetailsWindow::Record() const
{
    DesignRecord record =
        MakeDesignRecord(Params, ProjectFile ? QDir::toNativeSeparators(ProjectFile()).toStdString() : "");
    record.Path = report_;
    return record;
}

QString DetailsWindow::ReportText() const
{
    return QString::fromStdString(WriteReportText(Record(), Decimal().toStdString()));
}

void DetailsWindow::CopyButtonClick() { QGuiApplication::clipboard()->setText(ReportText()); }

void DetailsWindow::SaveButtonClick()
{
    QString fileName = fileName_;
    QString filter = filter_;
    if (!ChooseFile(fileName, filter)) return;

    // The extension decides the format; a name without one gets that of the chosen filter.
    // Which CSV is the filter's to say.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const ReportFormat csv = filter == SpreadsheetFilter() ? ReportFormat::SpreadsheetCsv : ReportFormat::Csv;
    ReportFormat format = filter == JsonFilter ? ReportFormat::Json : csv;
    if (suffix == "json")
        format = ReportFormat::Json;
    else if (suffix == "csv")
        format = csv;
    else
        fileName += format == ReportFormat::Json ? ".json" : ".csv";

    fileName_ = fileName;
    filter_ = format == ReportFormat::Json       ? JsonFilter
        : format == ReportFormat::SpreadsheetCsv ? SpreadsheetFilter()
                                                 : CsvFilter;
    SaveReport(fileName, format);
}

bool DetailsWindow::SaveReport(const QString& fileName, ReportFormat format)
{
    // A file for the user's spreadsheet takes the system's decimal mark, whatever the language shown.
    const std::string bytes = WriteReport(Record(), format, QString(QLocale::system().decimalPoint()).toStdString());
    QString reason;
    if (WriteFileWhole(fileName, QByteArray::fromStdString(bytes), reason)) {
        Messages->Information(FileSavedText(fileName));
        return true;
    }
    Messages->Error(CannotWriteFile(fileName, reason));
    return false;
}

PathStateNote::PathStateNote(QWidget* parent) : QLabel(parent)
{
    setObjectName("PathStateNote");
    setText(tr("Нет пути звука"));
    setStyleSheet(WarningStyle);
    setCursor(Qt::PointingHandCursor);
    hide();
}

QSize PathStateNote::sizeHint() const
{
    ensurePolished();  // the style sheet's bold font
    const QFontMetrics metrics(font());
    const int widest = std::max(metrics.horizontalAdvance(tr("Нет пути звука")),
                                metrics.horizontalAdvance(tr("Замечания к конструкции")));
    QSize hint = QLabel::sizeHint();
    hint.setWidth(hint.width() - metrics.horizontalAdvance(text()) + widest);
    return hint;
}

void PathStateNote::ShowReport(const PathReport& report)
{
    if (report.PathValid == pathValid_ && report.Faults == faults_ && report.Sound == sound_ && report.Fit == fit_)
        return;  // runs every frame
    pathValid_ = report.PathValid;
    faults_ = report.Faults;
    sound_ = report.Sound;
    fit_ = report.Fit;
    // Red while the path fails; amber while it holds but the parts do not fit.
    setText(pathValid_ ? tr("Замечания к конструкции") : tr("Нет пути звука"));
    setStyleSheet(pathValid_ ? AdvisoryStyle : WarningStyle);
    QStringList tip;
    if (const QString faults = FaultList(report); !faults.isEmpty()) tip << faults;
    if (const QString warnings = FitList(report); !warnings.isEmpty()) tip << tr("Конструкция:") + "\n" + warnings;
    tip << WaveSummary(report);
    setToolTip(tip.join("\n\n"));
    setVisible(!pathValid_ || !fit_.Fits());
}

void PathStateNote::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}
