#pragma once
// Texts of the four panels of the main window's status bar, written after every frame.
#include "model/Params.h"

#include <QLocale>
#include <QString>

// Panel 0: "Масштаб 8,000".
QString ScaleStatusText(const Parameters& params, const QLocale& locale = QLocale());
// Panel 1: " RotX=-030 RotY=030 RotZ=000 град".
QString RotationStatusText(const Parameters& params, const QLocale& locale = QLocale());
// Panel 2: " ShiftY=021,000 мм ShiftZ=000,000 мм".
QString ShiftStatusText(const Parameters& params, const QLocale& locale = QLocale());
// Panel 3: " FPS=60,0 кадров/сек".
QString FrameRateStatusText(float frameRate, const QLocale& locale = QLocale());
// The longest text of each panel (0 to 3) at the widest values it shows, which sets the
// panel's width.
QString WidestStatusText(int panel, const QLocale& locale = QLocale());
