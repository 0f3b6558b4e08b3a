#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The first of the six: a folder that has it was installed or built with all of them.
bool HoldsTextures(const QString& folder) { return QFileInfo::exists(folder + "/PipeTexture.jpg"); }

QString WithSlash(const QString& folder) { return QDir::cleanPath(folder) + "/"; }

}  // namespace

QString FindDataFolder(const QString& programFolder, const QStringList& dataFolders)
{
    QStringList candidates{programFolder, programFolder + "/../share/" + kDataFolderName};
    for (const QString& folder : dataFolders) candidates << folder + "/" + kDataFolderName;
    for (const QString& folder : candidates)
        if (HoldsTextures(folder)) return WithSlash(folder);
    return WithSlash(programFolder);
}

QString DataFolder()
{
    return FindDataFolder(QCoreApplication::applicationDirPath(),
                          QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}
