#pragma once
// What the two editors share: they hold the inputs of their section, show them on controls
// built from the inputs' list, and derive their part of the parameter store from the inputs
// they hold. An edit of a control puts that control's value into the inputs; nothing is read
// back from the controls.
#include "EditorPage.h"
#include "InputWidgets.h"

#include <QList>
#include <QWidget>

class QTabWidget;

class InputEditor : public QWidget {
    Q_OBJECT
public:
    ProjectInputs Inputs() const { return values_; }
    // Takes this editor's section of values, shows it and derives the store.
    void ShowInputs(const ProjectInputs& values);
    // The store from the held inputs, when the editor drives it.
    void UpdateStore();
    // Whether edits reach the store at once; the main window stops them while it is minimised
    // and derives the store again when it comes back. Off until it is first asked.
    void SetDrivesStore(bool on);
    bool DrivesStore() const { return drivesStore_; }

    const InputWidgets& Widgets() const { return inputs_; }
    // The control that shows input, as W; null when it is not this editor's or not a W.
    template <class W = QWidget>
    W* Control(Input input) const
    {
        return qobject_cast<W*>(inputs_.Widget(input));
    }

signals:
    // The store took the inputs or a new texture (a frame is due).
    void paramsChanged();

protected:
    InputEditor(InputSection section, QWidget* parent);

    // A control was edited (sender; null: none in particular): its value into the inputs,
    // then the store.
    virtual void Edited(QObject* sender);
    // The edited control's value into the inputs.
    void ReadEdited(QObject* sender);
    // This editor's part of the store from the inputs it holds.
    virtual void DeriveStore() = 0;
    // Lays out the editor's pages: the window is as large as the largest page, and scrolls where
    // the screen is smaller than that (a large scale on a small screen). Ctrl+Tab and
    // Ctrl+Shift+Tab walk through every page, the inner tabs' pages as well as the outer ones.
    void HoldPages(QTabWidget* pages);

public:
    // Every page in the order Ctrl+Tab walks them, the inner tabs' pages in their outer page's
    // place; the current one; and a step of the walk (+1 or -1), which also gives the new page
    // the focus.
    QList<QWidget*> Pages() const;
    QWidget* CurrentPage() const;
    void StepPage(int step);

protected:
    // Where the pages send their edits.
    ChangeHandler EditHandler()
    {
        return [this](QObject* sender) { Edited(sender); };
    }

    InputWidgets inputs_;
    ProjectInputs values_;

private:
    InputSection section_;
    QTabWidget* pages_ = nullptr;
    bool drivesStore_ = false;
};
