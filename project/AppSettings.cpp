#include "AppSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("recentProjects");

QString FolderKey(const QString& dialog) { return QStringLiteral("folders/") + dialog; }
QString GeometryKey(const QString& window) { return QStringLiteral("geometry/") + window; }

}  // namespace

QStringList AppSettings::RecentProjects()
{
    return QSettings().value(RecentKey).toStringList().mid(0, MaxRecentProjects);
}

void AppSettings::AddRecentProject(const QString& fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    QStringList recent = RecentProjects();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    QSettings().setValue(RecentKey, recent.mid(0, MaxRecentProjects));
}

void AppSettings::RemoveRecentProjects(const QStringList& fileNames)
{
    QStringList recent = RecentProjects();
    for (const QString& name : fileNames) recent.removeAll(name);
    QSettings().setValue(RecentKey, recent);
}

QString AppSettings::LastFolder(const QString& dialog) { return QSettings().value(FolderKey(dialog)).toString(); }

void AppSettings::RememberFolderOf(const QString& dialog, const QString& fileName)
{
    QSettings().setValue(FolderKey(dialog), QFileInfo(fileName).absolutePath());
}

QByteArray AppSettings::WindowGeometry(const QString& window)
{
    return QSettings().value(GeometryKey(window)).toByteArray();
}

void AppSettings::SetWindowGeometry(const QString& window, const QByteArray& geometry)
{
    QSettings().setValue(GeometryKey(window), geometry);
}

bool AppSettings::WindowOpen(const QString& window)
{
    return QSettings().value(QStringLiteral("open/") + window, false).toBool();
}

void AppSettings::SetWindowOpen(const QString& window, bool open)
{
    QSettings().setValue(QStringLiteral("open/") + window, open);
}

bool AppSettings::ContinuousRedraw()
{
    return QSettings().value(QStringLiteral("scene/continuousRedraw"), true).toBool();
}

void AppSettings::SetContinuousRedraw(bool on) { QSettings().setValue(QStringLiteral("scene/continuousRedraw"), on); }
