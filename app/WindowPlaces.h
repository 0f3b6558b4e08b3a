#pragma once
// Where the main window and the two editors were in the last run: kept in the settings under
// each window's name ("MainForm", "PipeForm", "SceneForm") when the main window closes, and
// put back at start.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class WindowPlaces {
public:
    explicit WindowPlaces(QWidget& main) : main_(main) {}

    // The editors whose places are kept; either may be nullptr.
    void SetEditors(QWidget* pipe, QWidget* scene);

    // Puts each window back where it was. An editor placed so is marked "placed", so it is not
    // moved beside the main window when first shown. False when the main window has no place
    // yet.
    bool Restore();
    // Keeps the main window's place, and each editor's that has been placed (shown, or put
    // back), so an editor never shown keeps being placed beside the main window.
    void Save() const;

private:
    std::vector<std::pair<QWidget*, QString>> Editors() const;  // with their names in the settings

    QWidget& main_;
    QPointer<QWidget> pipe_;
    QPointer<QWidget> scene_;
};
