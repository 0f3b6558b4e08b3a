#pragma once
// Frame-rate measurement and the overlay text drawn into the picture's top-left corner.
#include "platform/Device.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Milliseconds of a monotonic clock, truncated to 32 bits: the counter wraps after about
// 49.7 days, which the unsigned difference in UpdateRate absorbs.
uint32_t SystemTickCount();

class FrameRateMeter {
public:
    using TickSource = std::function<uint32_t()>;
    explicit FrameRateMeter(TickSource ticks = SystemTickCount) : ticks_(std::move(ticks)) {}

    int32_t FrameCount = 0;  // frames since the last rate update
    float FrameRate = 0;     // frames per second
    uint32_t LastTick = 0;   // tick of the last rate update

    // Recomputes the rate once more than a second has passed since LastTick.
    void UpdateRate();
    // The window was activated: the current second starts now; frames already counted stay.
    void Restart() { LastTick = ticks_(); }
    // End of a frame: counts it, then updates the rate.
    void CountFrame();
    // "FPS=60.00", with the locale's decimal separator.
    QString OverlayText(const QLocale& locale = QLocale()) const;

private:
    TickSource ticks_;
};

// Replaces font with a bold 28-point "Arial" for a screen of dpiY pixels per inch. On failure
// font stays empty and the overlay is skipped; the result is returned for whoever wants it.
HRESULT CreateOverlayFont(Device* device, int dpiY, std::unique_ptr<OverlayFont>& font);

// Draws text word-wrapped in rect; does nothing without a font.
void DrawOverlayText(OverlayFont* font, const QString& text, const RECT& rect, D3DCOLOR colour);

// Inside the scene, after the last drawing step: updates the rate, then writes it in black
// at the top-left corner of the back buffer.
void DrawFrameRate(FrameRateMeter& meter, OverlayFont* font, const QLocale& locale = QLocale());
