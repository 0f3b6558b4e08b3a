#include "AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace {

const QString RecentKey = QStringLiteral("recentProjects");

// Whether a write of the settings failed (a full disk, a folder that cannot be made) and
// whether the user was told: once per run, not at every remembered folder.
enum class WriteState { Sound, Failed, Told };
WriteState writeState = WriteState::Sound;

void Store(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError && writeState == WriteState::Sound) writeState = WriteState::Failed;
}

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
    Store(RecentKey, recent.mid(0, MaxRecentProjects));
}

void AppSettings::RemoveRecentProjects(const QStringList& fileNames)
{
    QStringList recent = RecentProjects();
    for (const QString& name : fileNames) recent.removeAll(name);
    Store(RecentKey, recent);
}

QString AppSettings::LastFolder(const QString& dialog) { return QSettings().value(FolderKey(dialog)).toString(); }

void AppSettings::RememberFolderOf(const QString& dialog, const QString& fileName)
{
    Store(FolderKey(dialog), QFileInfo(fileName).absolutePath());
}

QByteArray AppSettings::WindowGeometry(const QString& window)
{
    return QSettings().value(GeometryKey(window)).toByteArray();
}

void AppSettings::SetWindowGeometry(const QString& window, const QByteArray& geometry)
{
    Store(GeometryKey(window), geometry);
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

void AppSettings::SetContinuousRedraw(bool on) { Store(QStringLiteral("scene/continuousRedraw"), on); }

QString AppSettings::UntoldWriteFailure()
{
    if (writeState != WriteState::Failed) return {};
    writeState = WriteState::Told;
    return QCoreApplication::translate("AppSettings",
                                       "Не удалось записать настройки программы в %1 (нет места на диске или нет "
                                       "прав): последние проекты, папки и места окон не будут запомнены до "
                                       "следующего запуска.")
        .arg(QDir::toNativeSeparators(QSettings().fileName()));
}
