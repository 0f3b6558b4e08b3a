#pragma once
// "Подбор конструкции": the design solver (model/solver/DesignSolver.h) for the project as it
// stands. The dialog shows what the solver maximises, the limits it keeps (fields of the
// project editor, which builds them on LimitsPage(), so they are saved and undone with the
// project), the best candidates and why the rest of the grid was dropped. A search runs on a
// worker thread on a copy of the store, so the window stays responsive; a newer search's answer
// replaces an older one's, which is dropped unseen. "Применить" hands the chosen row to the
// editor, which enters it as one step of undo.
#include "model/solver/DesignSolver.h"

#include <QDialog>
#include <QFutureWatcher>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

class DesignSolverDialog : public QDialog {
    Q_OBJECT
public:
    explicit DesignSolverDialog(QWidget* parent = nullptr);
    ~DesignSolverDialog() override;

    // Where the editor puts the limits' fields.
    QWidget* LimitsPage() const { return limitsPage_; }

    // Starts a search on a copy of `store`; the table shows it once it ends.
    void Search(const Parameters& store);
    bool Searching() const { return watcher_.isRunning(); }
    // Waits for the running search and shows its answer at once (tests, and the window when it
    // must have the answer now).
    void FinishSearchNow();
    // The answer the table shows.
    const DesignSolution& Solution() const { return solution_; }

    QLabel* ObjectiveLabel = nullptr;
    QLabel* StateLabel = nullptr;
    QProgressBar* Progress = nullptr;
    QTableWidget* Candidates = nullptr;
    QLabel* DroppedLabel = nullptr;
    QPushButton* ApplyButton = nullptr;

signals:
    // "Применить" on a row of the table.
    void applyRequested(const DesignPoint& design);
    // The dialog came on screen: its answer is due.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSolution(const DesignSolution& solution);
    void ShowObjective(const Parameters& store);
    void ApplySelected();
    // Starts the search asked for while another ran; false when none was.
    bool StartQueued();

    QWidget* limitsPage_;
    QFutureWatcher<DesignSolution> watcher_;
    // A search asked for while one runs starts when it ends, on the store it was asked for.
    std::optional<Parameters> queued_;
    DesignSolution solution_;
};
