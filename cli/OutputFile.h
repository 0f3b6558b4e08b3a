#pragma once
// Output files of the batch forms: written whole or not at all.
#include <QByteArray>
#include <QString>

// The error line for an output file that cannot be written.
QString CannotWrite(const QString& fileName, const QString& reason);

// Whether fileName can be created or replaced (its folder exists and may be written, and it is
// not a folder); false with the error line. Checked before the work so a long run does not
// fail at its end; the write itself still reports its own failures.
bool CanWrite(const QString& fileName, QString& error);

// Writes bytes through a temporary file renamed over fileName, so a failure leaves no partial
// file and any earlier file as it was. False with the error line.
bool WriteWhole(const QString& fileName, const QByteArray& bytes, QString& error);
