#pragma once
// The one writer of every file the program makes (projects, pictures, reports, materials, STEP,
// glTF, the command line's output): a file is written whole or not at all, and a failure comes
// with its reason (WriteFailureReason). What the name holds decides how:
//   - nothing yet, or a plain file: the bytes go to a new temporary file beside it, which is
//     flushed, synced and checked before it is renamed over the name. The earlier file stays
//     whole on any failure (a full disk included) and no temporary file is left; a replaced
//     file keeps its permissions.
//   - a symbolic link: the same for the file it leads to; the link stays a link.
//   - a device or a FIFO: the bytes are written straight into it, no temporary file.
//   - a folder, or anything else: refused.
#include <QByteArray>
#include <QString>

// Writes bytes to fileName. False with the reason, in Russian, without the file name.
bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString& reason);

// Writes bytes to an open descriptor (standard output) and flushes it; false with the reason.
bool WriteToDescriptor(int descriptor, const QByteArray& bytes, QString& reason);

// Whether fileName can be written at all, asked before a long job so that it does not fail at
// its end (the write still reports its own failures). False with the reason.
bool CanWriteFile(const QString& fileName, QString& reason);

// The one message line of a file that could not be written: «Не удалось записать файл «…»: reason».
QString CannotWriteFile(const QString& fileName, const QString& reason);
