#include "FrameRate.h"

#include <chrono>

uint32_t SystemTickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void FrameRateMeter::UpdateRate()
{
    const uint32_t now = ticks_();
    const uint32_t elapsed = now - LastTick;
    if (elapsed > 1000) {
        FrameRate = static_cast<float>(static_cast<double>(FrameCount) / elapsed * 1000.0);
        LastTick = now;
        FrameCount = 0;
    }
}

void FrameRateMeter::CountFrame()
{
    ++FrameCount;
    UpdateRate();
}

QString FrameRateMeter::OverlayText(const QLocale& locale) const
{
    // Two decimals; the minimum width of two never pads, since "0.00" is already longer.
    QString number = QString::number(FrameRate, 'f', 2);
    number.replace(u'.', locale.decimalPoint());
    return QStringLiteral("FPS=") + number;
}

OverlayText FrameRateOverlay(FrameRateMeter& meter, const QLocale& locale)
{
    meter.UpdateRate();
    return OverlayText{meter.OverlayText(locale), QRect(5, 5, 300, 300), QColor(Qt::black)};
}
