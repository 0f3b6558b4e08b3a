#pragma once
// Undo and redo of the project's inputs and textures ("Правка": "Отменить", "Повторить").
// Each step holds the whole state before and after, so what a change brings about (the chord
// kept within the pipe, the speeds a material sets) goes back with it. An edit is recorded
// once the event that made it is over, so all it brings about is one step. A run of changes
// of one number or track bar is one step: arrows, the wheel, a drag or a value typed in
// pieces; the run ends when the field is left, on Enter or at the end of a drag, and at an
// undo or a redo. Undone, the editors show the earlier state and the store follows.
#include "model/ProjectInputs.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class ProjectControls;
class QAction;
class QMenu;
class QUndoStack;
class QWidget;
class ProjectEditor;
class SceneEditor;

struct InputsState {
    ProjectInputs inputs;
    QMap<QString, QString> textures;  // by texture key; empty: the program's own
    bool operator==(const InputsState&) const = default;
};

class InputHistory : public QObject {
    Q_OBJECT
public:
    explicit InputHistory(QObject* parent = nullptr);
    ~InputHistory() override;

    // Follows the edits of these editors with an empty history; nullptrs: none.
    void Attach(ProjectControls* controls, ProjectEditor* pipe, SceneEditor* scene);
    // Forgets every step; the editors' state now is where the history starts.
    void Clear();
    // Records an edit still waiting for its event to end.
    void Flush();
    void Undo();
    void Redo();

    // "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z, Ctrl+Y), named after the step.
    void BuildMenu(QMenu* menu);
    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    const QUndoStack& Stack() const { return *stack_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Step;
    InputsState Current() const;
    void Restore(const InputsState& state);
    void EditSeen();
    void EndRun();
    QString Describe(const InputsState& before, const InputsState& after, int cause) const;
    int Cause(const InputsState& before, const InputsState& after) const;
    bool InEditors(const QObject* object) const;

    QUndoStack* stack_;
    QAction* undo_;
    QAction* redo_;
    QPointer<ProjectControls> controls_;
    QPointer<ProjectEditor> pipe_;
    QPointer<SceneEditor> scene_;
    InputsState current_;
    bool pending_ = false;
    bool restoring_ = false;
    int run_ = 0;
};
