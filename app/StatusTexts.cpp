#include "StatusTexts.h"

#include "platform/qt/NumberFormat.h"

QString ScaleStatusText(const Parameters& params, const QLocale& locale)
{
    return QStringLiteral("Масштаб ") + FormatNumber(QStringLiteral("0.000"), params.ViewScale, locale);
}

QString RotationStatusText(const Parameters& params, const QLocale& locale)
{
    const QString angle = QStringLiteral("000");
    return QStringLiteral(" RotX=") + FormatNumber(angle, params.RotX, locale) +
           QStringLiteral(" RotY=") + FormatNumber(angle, params.RotY, locale) +
           QStringLiteral(" RotZ=") + FormatNumber(angle, params.RotZ, locale) + QStringLiteral(" град");
}

QString ShiftStatusText(const Parameters& params, const QLocale& locale)
{
    const QString shift = QStringLiteral("000.000 мм");
    return QStringLiteral(" ShiftY=") + FormatNumber(shift, params.ShiftY, locale) +
           QStringLiteral(" ShiftZ=") + FormatNumber(shift, params.ShiftZ, locale);
}

QString FrameRateStatusText(float frameRate, const QLocale& locale)
{
    return QStringLiteral(" FPS=") + FormatNumber(QStringLiteral("#0.0 кадров/сек"), frameRate, locale);
}
