#pragma once
// Where the program's own data files (the six default textures, the shipped material library)
// are found. Header-only and Qt Core only, so every layer can ask.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The name of the program's folder under a data directory (share/<name>).
inline constexpr const char* kDataFolderName = "chord-transducer";

// The file that marks a data folder: the program's own picture of the first texture
// (model/SceneTexture.h, out of this layer's reach; data_folder_test keeps the two alike).
// Every build and install puts all the data files together, so one stands for all.
inline constexpr const char* kDataFolderMarker = "PipeTexture.jpg";

// The first folder that holds the default textures: beside the program (a build tree),
// then ../share/chord-transducer relative to it (an installed tree, wherever it was unpacked),
// then chord-transducer under each of dataFolders (the platform's data directories). When
// none holds them, the program's own folder, where a missing file is reported as before.
// The result ends with a slash.
inline QString FindDataFolder(const QString& programFolder, const QStringList& dataFolders)
{
    QStringList candidates{programFolder, programFolder + "/../share/" + kDataFolderName};
    for (const QString& folder : dataFolders) candidates << folder + "/" + kDataFolderName;
    for (const QString& folder : candidates)
        if (QFileInfo::exists(folder + "/" + kDataFolderMarker)) return QDir::cleanPath(folder) + "/";
    return QDir::cleanPath(programFolder) + "/";
}

// FindDataFolder for this program and the platform's data directories.
inline QString DataFolder()
{
    return FindDataFolder(QCoreApplication::applicationDirPath(),
                          QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}
