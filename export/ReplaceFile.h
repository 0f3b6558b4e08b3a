#pragma once
// Writing an export file so that a failure never leaves a truncated file behind.
#include <QString>

#include <functional>

// `write` fills a temporary file in the folder of `fileName` (it gets that file's path); only
// when it succeeds is the temporary file renamed over `fileName`. Returns false with the
// reason in `error` (in Russian) when the folder cannot take the file, `write` fails (its own
// reason) or the rename fails; the temporary file is gone in every case.
bool WriteThroughTemporary(const QString& fileName, const std::function<bool(const QString& path, QString& error)>& write,
                           QString& error);
