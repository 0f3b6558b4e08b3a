#include "FrameRate.h"

#include <chrono>
#include <cmath>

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

HRESULT CreateOverlayFont(Device* device, int dpiY, std::unique_ptr<OverlayFont>& font)
{
    font.reset();
    if (!device) return E_FAIL;
    const int height = -static_cast<int>(std::lround(28.0 * dpiY / 72.0));
    constexpr int FW_BOLD = 700;
    return device->CreateFont(height, FW_BOLD, "Arial", font);
}

void DrawOverlayText(OverlayFont* font, const QString& text, const RECT& rect, D3DCOLOR colour)
{
    if (!font) return;
    font->DrawText(text.toStdString(), rect, DT_WORDBREAK, colour);
}

void DrawFrameRate(FrameRateMeter& meter, OverlayFont* font, const QLocale& locale)
{
    meter.UpdateRate();
    const RECT corner{5, 5, 305, 305};
    DrawOverlayText(font, meter.OverlayText(locale), corner, D3DCOLOR_XRGB(0, 0, 0));
}
