#pragma once
// Output files of the batch forms: written whole or not at all (files/SafeWrite.h); "-" is the
// standard output.
#include <QByteArray>
#include <QString>

// Whether the output names the standard output.
bool IsStandardOutput(const QString& fileName);

// Whether fileName can be written (the standard output always can); false with the error line.
// Checked before the work so a long run does not fail at its end; the write itself still
// reports its own failures.
bool CanWrite(const QString& fileName, QString& error);

// Writes bytes to fileName, or to the standard output for "-". False with the error line.
bool WriteWhole(const QString& fileName, const QByteArray& bytes, QString& error);

// The batch forms' last step: bytes to the -o file, or to the standard output when none was
// given. Returns the exit status, with the error line written on failure.
int WriteOutput(const QString& output, const QByteArray& bytes);
