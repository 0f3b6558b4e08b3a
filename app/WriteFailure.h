#pragma once
// Why a file could not be written, in words for the user. The writer (QSaveFile) knows only
// that a write failed; what the user can act on is whether the folder exists, may be written,
// lies on a read-only or a full disk. Those are asked of the file system after the failure.
#include <QString>
#include <QtGlobal>

class QFileDevice;

struct WriteFailureFacts {
    QString folder;                 // where the file was to go, as the user should see it
    bool folderExists = true;
    bool folderIsDirectory = true;
    bool targetIsDirectory = false;  // the name is taken by a folder
    bool readOnlyDisk = false;
    bool mayWrite = true;            // into the folder, and over the file if it exists
    qint64 bytesAvailable = -1;      // on the folder's disk for this user; -1 unknown
    qint64 bytesNeeded = 0;
    QString systemText;              // the writer's own message, the last resort
};

// Looks at the file system around fileName after `file` failed to write bytesNeeded bytes.
WriteFailureFacts GatherWriteFailureFacts(const QString& fileName, const QFileDevice& file, qint64 bytesNeeded);

// The reason, in Russian, the first of: no folder, not a folder, a folder under the name,
// read-only disk, no permission, not enough space; else the writer's message.
QString WriteFailureReason(const WriteFailureFacts& facts);
