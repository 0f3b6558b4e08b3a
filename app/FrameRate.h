#pragma once
// Frame-rate measurement and the overlay text drawn into the picture's top-left corner.
#include "engine/OverlayText.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// Milliseconds of a monotonic clock, truncated to 32 bits: the counter wraps after about
// 49.7 days, which the unsigned difference in UpdateRate absorbs.
uint32_t SystemTickCount();

class FrameRateMeter {
public:
    using TickSource = std::function<uint32_t()>;
    explicit FrameRateMeter(TickSource ticks = SystemTickCount) : ticks_(std::move(ticks)) {}

    int32_t FrameCount = 0;  // frames since the last rate update
    float FrameRate = 0;  // frames per second
    uint32_t LastTick = 0;  // tick of the last rate update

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

// Inside the scene, after the last drawing step: updates the rate, then gives it as the text
// to draw in black at the top-left corner of the back buffer.
OverlayText FrameRateOverlay(FrameRateMeter& meter, const QLocale& locale = QLocale());
