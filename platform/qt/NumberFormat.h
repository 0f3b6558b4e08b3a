#pragma once
// Numbers shown to the user (status bar, labels, overlay) are written through patterns:
//   "0"  a digit that is always shown (padded with a leading or trailing zero),
//   "#"  a digit shown only when significant,
//   "."  where the locale's decimal separator goes (the first "." only),
//   any other character is copied unchanged.
// A minus sign precedes negative numbers; the value is rounded half away from zero to the
// digits the pattern shows; integer digits beyond the pattern's are all shown.
// Examples: "000" with -30 gives "-030"; "#0.0 кадров/сек" with 59.96 gives "60.0 кадров/сек".
#include <QLocale>
#include <QString>

QString FormatNumber(const QString& pattern, double value, const QLocale& locale = QLocale());
