#include "StatusTexts.h"

#include "platform/qt/NumberFormat.h"

#include <QCoreApplication>

QString ScaleStatusText(const Parameters& params, const QLocale& locale)
{
    return QCoreApplication::translate("StatusTexts", "Масштаб ") +
        FormatNumber(QStringLiteral("0.000"), params.ViewScale, locale);
}

QString RotationStatusText(const Parameters& params, const QLocale& locale)
{
    const QString angle = QStringLiteral("000");
    return QStringLiteral(" RotX=") + FormatNumber(angle, params.RotX, locale) + QStringLiteral(" RotY=") +
        FormatNumber(angle, params.RotY, locale) + QStringLiteral(" RotZ=") + FormatNumber(angle, params.RotZ, locale) +
        // Gradians (400 to a turn), which the view keeps: "гон", never "град", which reads as degrees.
        QCoreApplication::translate("StatusTexts", " гон");
}

QString ShiftStatusText(const Parameters& params, const QLocale& locale)
{
    const QString shift = QCoreApplication::translate("StatusTexts", "000.000 мм");
    return QStringLiteral(" ShiftY=") + FormatNumber(shift, params.ShiftY, locale) + QStringLiteral(" ShiftZ=") +
        FormatNumber(shift, params.ShiftZ, locale);
}

QString FrameRateStatusText(float frameRate, const QLocale& locale)
{
    return QStringLiteral(" FPS=") +
        FormatNumber(QCoreApplication::translate("StatusTexts", "#0.0 кадров/сек"), frameRate, locale);
}

QString WidestStatusText(int panel, const QLocale& locale)
{
    // Every value at its longest: the bounds of the view (ShiftY is half the sum of the
    // pipe's radii, so -1000 at a 2000 mm wall), a frame rate of three digits.
    Parameters widest;
    widest.ViewScale = 100;
    widest.RotX = widest.RotY = widest.RotZ = -200;
    widest.ShiftY = -1000;
    widest.ShiftZ = 2000;
    switch (panel) {
    case 0:
        return ScaleStatusText(widest, locale);
    case 1:
        return RotationStatusText(widest, locale);
    case 2:
        return ShiftStatusText(widest, locale);
    default:
        return FrameRateStatusText(999.9f, locale);
    }
}
