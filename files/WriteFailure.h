#pragma once
// Why a file could not be written, in words for the user: one text for each cause, whatever
// the writer (project, picture, report, materials, STEP, glTF, the command line). What the user
// can act on (no folder, no permission, a read-only or a full disk) is asked of the file system
// after the failure; the system's error code decides the rest.
#include <QString>
#include <QtGlobal>

struct WriteFailureFacts {
    QString folder;  // where the file was to go, as the user should see it
    QString file;  // the file itself, likewise
    bool folderExists = true;
    bool folderIsDirectory = true;
    bool targetIsDirectory = false;  // the name is taken by a folder
    bool targetIsOther = false;  // the name is taken by what is neither file, folder, device nor FIFO
    bool readOnlyDisk = false;
    bool folderWritable = true;  // a new file may be made in the folder
    bool targetReadOnly = false;  // the file exists and may not be written over
    qint64 bytesAvailable = -1;  // on the folder's disk for this user; -1 unknown
    qint64 bytesNeeded = 0;
    int errorCode = 0;  // errno of the call that failed; 0 none or unknown
};

// Looks at the file system around fileName after writing bytesNeeded bytes failed with errorCode.
WriteFailureFacts GatherWriteFailureFacts(const QString& fileName, int errorCode, qint64 bytesNeeded);

// The reason, in Russian, the first of: no folder, not a folder, a folder under the name,
// read-only disk, a write-protected file, no permission for the folder, no space; else the
// error code's own text.
QString WriteFailureReason(const WriteFailureFacts& facts);

// A size for the user: bytes, КБ or МБ with one decimal after a comma.
QString SizeText(qint64 bytes);
