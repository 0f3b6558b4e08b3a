#pragma once
// Qt's JSON parser takes what is not JSON (a number "5.", an escape "\q"): project and material
// files are checked against the standard first, so that a file another program writes by the
// rules is read the same way here, and a file in another encoding is named as such.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// Why bytes are no strict JSON text in UTF-8, in Russian ("ошибка в строке 3: …", "файл в
// кодировке UTF-16 …"); empty when they are. A UTF-8 byte order mark is allowed.
QString StrictJsonProblem(const QByteArray& bytes);

// bytes without a leading UTF-8 byte order mark.
QByteArray WithoutUtf8Mark(const QByteArray& bytes);

// The document the bytes hold, or false with why: StrictJsonProblem's reason, else the parser's
// with its line ("ошибка JSON в строке 3: …").
bool ParseStrictJson(const QByteArray& bytes, QJsonDocument& document, QString& error);
