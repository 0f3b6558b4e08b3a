#pragma once
// What the program remembers between runs, in the platform's settings store (QSettings with
// the application's organisation and name): recent projects, the last folders of the file
// dialogs and the geometry of the windows.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace AppSettings {

inline constexpr int MaxRecentProjects = 8;

// Most recent first, at most MaxRecentProjects.
QStringList RecentProjects();
// Puts fileName first (once) and drops what falls off the end.
void AddRecentProject(const QString& fileName);
void RemoveRecentProjects(const QStringList& fileNames);

// The folder a file dialog of this kind opened last ("project", "texture", "picture");
// empty when there is none yet.
QString LastFolder(const QString& dialog);
// Remembers the folder of fileName for that kind of dialog.
void RememberFolderOf(const QString& dialog, const QString& fileName);

// Saved window geometry (QWidget::saveGeometry) by window name; empty when there is none.
QByteArray WindowGeometry(const QString& window);
void SetWindowGeometry(const QString& window, const QByteArray& geometry);
// Whether the window was open when the program last closed.
bool WindowOpen(const QString& window);
void SetWindowOpen(const QString& window, bool open);

// Whether the 3D view is redrawn continuously (the scene editor's option); on at first.
bool ContinuousRedraw();
void SetContinuousRedraw(bool on);

// Why the settings could not be written, the first time it is asked after a write failed;
// empty otherwise, so the user is told once per run.
QString UntoldWriteFailure();

}  // namespace AppSettings
