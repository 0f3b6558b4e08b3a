#include "DesignSolverDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <utility>

namespace {

QString Number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

QString Signed(double value, int decimals)
{
    const QString text = Number(value, decimals);
    return value > 0 ? '+' + text : text;
}

enum Column { Chord, M, Focus, Incidence, Refraction, Range, Width, Margin, Columns };

}  // namespace

DesignSolverDialog::DesignSolverDialog(QWidget* parent) : QDialog(parent), limitsPage_(new QWidget(this))
{
    setObjectName("DesignSolverDialog");
    setWindowTitle(tr("Подбор конструкции"));
    setModal(false);

    ObjectiveLabel = new QLabel(this);
    ObjectiveLabel->setObjectName("DesignObjectiveLabel");
    ObjectiveLabel->setWordWrap(true);
    StateLabel = new QLabel(this);
    StateLabel->setObjectName("DesignStateLabel");
    StateLabel->setWordWrap(true);
    Progress = new QProgressBar(this);
    Progress->setRange(0, 0);  // a search reports no steps: the bar only says it runs
    Progress->setTextVisible(false);
    Progress->setVisible(false);

    Candidates = new QTableWidget(0, Columns, this);
    Candidates->setObjectName("DesignCandidatesTable");
    Candidates->setHorizontalHeaderLabels({tr("Хорда, мм"), tr("M, мм"), tr("Фокус, мм"), tr("I, °"), tr("W, °"),
                                           tr("Рабочий диапазон"), tr("Ширина"), tr("Запас, %")});
    Candidates->setSelectionBehavior(QAbstractItemView::SelectRows);
    Candidates->setSelectionMode(QAbstractItemView::SingleSelection);
    Candidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Candidates->verticalHeader()->setVisible(false);
    Candidates->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Candidates->setToolTip(tr("Лучшие найденные конструкции, лучшая первой. Двойной щелчок или «Применить» "
                              "вводит строку в проект."));

    DroppedLabel = new QLabel(this);
    DroppedLabel->setObjectName("DesignDroppedLabel");
    DroppedLabel->setWordWrap(true);
    DroppedLabel->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(this);
    ApplyButton = buttons->addButton(tr("Применить"), QDialogButtonBox::ApplyRole);
    ApplyButton->setObjectName("DesignApplyButton");
    ApplyButton->setEnabled(false);
    ApplyButton->setToolTip(tr("Вводит выбранную строку в поля хорды, M и фокуса (одним шагом отмены)"));
    buttons->addButton(QDialogButtonBox::Close);

    auto* limitsTitle = new QLabel(tr("<b>Ограничения</b>"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ObjectiveLabel);
    layout->addWidget(limitsTitle);
    layout->addWidget(limitsPage_);
    layout->addWidget(StateLabel);
    layout->addWidget(Progress);
    layout->addWidget(Candidates, 1);
    layout->addWidget(DroppedLabel);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(ApplyButton, &QPushButton::clicked, this, &DesignSolverDialog::ApplySelected);
    connect(Candidates, &QTableWidget::itemSelectionChanged, this,
            [this] { ApplyButton->setEnabled(!Candidates->selectedItems().isEmpty()); });
    connect(Candidates, &QTableWidget::cellDoubleClicked, this, [this] { ApplySelected(); });
    connect(&watcher_, &QFutureWatcher<DesignSolution>::finished, this, [this] {
        // A newer question asked meanwhile makes this answer out of date.
        if (!StartQueued()) ShowSolution(watcher_.result());
    });
    resize(720, 560);
}

DesignSolverDialog::~DesignSolverDialog() { watcher_.waitForFinished(); }

void DesignSolverDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit shown();
}

void DesignSolverDialog::Search(const Parameters& store)
{
    ShowObjective(store);
    if (watcher_.isRunning()) {
        queued_ = store;
        return;
    }
    StateLabel->setText(tr("Идёт подбор…"));
    Progress->setVisible(true);
    watcher_.setFuture(QtConcurrent::run([store] { return SolveDesign(store); }));
}

bool DesignSolverDialog::StartQueued()
{
    if (!queued_) return false;
    const Parameters next = *std::exchange(queued_, std::nullopt);
    Search(next);
    return true;
}

void DesignSolverDialog::FinishSearchNow()
{
    do {
        watcher_.waitForFinished();
    } while (StartQueued());
    // The watcher's own signal may still be on its way; showing twice shows the same.
    if (watcher_.future().isValid() && watcher_.future().isResultReadyAt(0)) ShowSolution(watcher_.result());
}

void DesignSolverDialog::ShowObjective(const Parameters& store)
{
    if (ObjectiveOf(store) == DesignObjective::Temperature)
        ObjectiveLabel->setText(
            tr("Цель: самый широкий диапазон температур, в котором эхо попадает на отражатель (рабочий "
               "диапазон %1…%2 °C).")
                .arg(Number(store.TemperatureMin, 0), Number(store.TemperatureMax, 0)));
    else
        ObjectiveLabel->setText(tr("Цель: самое широкое изменение скорости звука в трубе, при котором эхо "
                                   "попадает на отражатель (температурных коэффициентов или рабочего диапазона "
                                   "температур нет)."));
}

void DesignSolverDialog::ShowSolution(const DesignSolution& solution)
{
    solution_ = solution;
    Progress->setVisible(false);
    const bool temperature = solution.Objective == DesignObjective::Temperature;
    const QString unit = temperature ? tr("°C") : tr("%");
    Candidates->setRowCount(int(solution.Candidates.size()));
    for (int row = 0; row < int(solution.Candidates.size()); ++row) {
        const DesignEvaluation& c = solution.Candidates[std::size_t(row)];
        const QString margin = std::isfinite(c.Margin) ? Number(c.Margin, 1) : tr("не ограничен");
        const QString range = temperature ? tr("%1…%2 °C").arg(Number(c.RangeFrom, 1), Number(c.RangeTo, 1))
                                          : tr("%1…%2 %").arg(Signed(c.RangeFrom, 2), Signed(c.RangeTo, 2));
        const QString cells[Columns] = {Number(c.Point.ChordLength, 1),
                                        Number(c.Point.MDistance, 1),
                                        Number(c.Point.ShiftFocus, 1),
                                        Number(c.IncidenceAngle, 2),
                                        Number(c.RefractionAngle, 2),
                                        range,
                                        Number(c.Score, temperature ? 1 : 2) + ' ' + unit,
                                        margin};
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Candidates->setItem(row, column, item);
        }
    }
    if (solution.Found) {
        Candidates->selectRow(0);
        StateLabel->setText(tr("Найдено конструкций: %1 (проверено %2 вариантов).")
                                .arg(solution.Candidates.size())
                                .arg(solution.Evaluations));
    } else {
        StateLabel->setText(tr("Конструкция не найдена: %1").arg(QString::fromStdString(solution.Reason)));
    }
    ApplyButton->setEnabled(solution.Found);

    QStringList dropped;
    for (int why = 1; why < DesignRejectionCount; ++why)
        if (const int count = solution.Rejected[std::size_t(why)])
            dropped << tr("%1 — %2").arg(QString::fromStdString(DesignRejectionText(DesignRejection(why)))).arg(count);
    DroppedLabel->setText(
        dropped.isEmpty() ? QString()
                          : tr("Отброшено из %1 точек сетки:\n%2").arg(solution.GridPoints).arg(dropped.join('\n')));
}

void DesignSolverDialog::ApplySelected()
{
    const QList<QTableWidgetItem*> selected = Candidates->selectedItems();
    if (selected.isEmpty()) return;
    const int row = selected.front()->row();
    if (row < 0 || row >= int(solution_.Candidates.size())) return;
    emit applyRequested(solution_.Candidates[std::size_t(row)].Point);
}
