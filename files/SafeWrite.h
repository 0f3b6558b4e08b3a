#pragma once
// The one writer of every file the program makes (projects, pictures, reports, materials, STEP,
// glTF, the command line's output): a file is written whole or not at all, and a failure comes
// with its reason (WriteFailureReason). What the name holds decides how:
//   - nothing yet, or a plain file: the bytes go to a new temporary file beside it, which is
//     flushed, synced and checked before it is renamed over the name. The earlier file stays
//     whole on any failure (a full disk included) and no temporary file is left; a replaced
//     file keeps its permissions.
//   - a symbolic link: the same for the file it leads to; the link stays a link.
//   - a device: the bytes are written straight into it, no temporary file.
//   - a FIFO: the same, but only where the writer may wait for a reader (the command line, as
//     a shell redirection does); the window never waits on one and refuses it with the reason.
//   - a folder, or anything else: refused.
#include <QByteArray>
#include <QString>

// Whether a write may wait for a FIFO's reader.
enum class FifoTarget { Refuse, WaitForReader };

// Writes bytes to fileName. False with the reason, in Russian, without the file name.
bool WriteFileWhole(const QString& fileName, const QByteArray& bytes, QString& reason,
                    FifoTarget fifo = FifoTarget::Refuse);

// Writes bytes to an open descriptor (standard output) and flushes it; false with the reason.
bool WriteToDescriptor(int descriptor, const QByteArray& bytes, QString& reason);

// Whether fileName can be written at all, asked before a long job so that it does not fail at
// its end (the write still reports its own failures). False with the reason.
bool CanWriteFile(const QString& fileName, QString& reason, FifoTarget fifo = FifoTarget::Refuse);

// The one message line of a file that could not be written: «Не удалось записать файл «…»: reason».
QString CannotWriteFile(const QString& fileName, const QString& reason);
