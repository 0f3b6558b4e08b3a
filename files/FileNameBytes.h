#pragma once
// File names as the file system holds them: bytes. Qt decodes a name that is not UTF-8 with
// replacement characters, which then name no file (or another one); these keep every byte. A
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + byte, which no valid
// text contains, and turns back into the same byte.
#include <QByteArray>
#include <QString>

QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);
