#pragma once
// Where the program's own data files (the six default textures) are found.
#include <QString>
#include <QStringList>

// The name of the program's folder under a data directory (share/<name>).
inline constexpr const char* kDataFolderName = "chord-transducer";

// The first folder that holds the default textures: beside the program (a build tree),
// then ../share/chord-transducer relative to it (an installed tree, wherever it was unpacked),
// then chord-transducer under each of dataFolders (the platform's data directories). When
// none holds them, the program's own folder, where a missing texture is reported as before.
// The result ends with a slash.
QString FindDataFolder(const QString& programFolder, const QStringList& dataFolders);

// FindDataFolder for this program and the platform's data directories.
QString DataFolder();
