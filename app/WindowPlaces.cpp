#include "WindowPlaces.h"

#include "project/AppSettings.h"

#include <QVariant>

namespace {

const QString MainName = QStringLiteral("MainForm");

}  // namespace

void WindowPlaces::SetEditors(QWidget* pipe, QWidget* scene)
{
    pipe_ = pipe;
    scene_ = scene;
}

std::vector<std::pair<QWidget*, QString>> WindowPlaces::Editors() const
{
    std::vector<std::pair<QWidget*, QString>> editors;
    if (pipe_) editors.emplace_back(pipe_.data(), QStringLiteral("PipeForm"));
    if (scene_) editors.emplace_back(scene_.data(), QStringLiteral("SceneForm"));
    return editors;
}

bool WindowPlaces::Restore()
{
    // An editor placed in the last run is not placed beside the main window again.
    for (const auto& [editor, name] : Editors()) {
        if (editor->restoreGeometry(AppSettings::WindowGeometry(name))) editor->setProperty("placed", true);
    }
    return main_.restoreGeometry(AppSettings::WindowGeometry(MainName));
}

void WindowPlaces::Save() const
{
    AppSettings::SetWindowGeometry(MainName, main_.saveGeometry());
    for (const auto& [editor, name] : Editors()) {
        if (editor->property("placed").toBool()) AppSettings::SetWindowGeometry(name, editor->saveGeometry());
    }
}
