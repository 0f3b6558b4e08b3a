// The frame-rate measurement, its overlay text and the overlay font.
#include "app/FrameRate.h"
#include "app/StatusTexts.h"
#include "engine/OverlayText.h"
#include "platform/RecordingDevice.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

using namespace d3d;

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QLocale CLocale = QLocale::c();
const QLocale CommaLocale(QLocale::Russian, QLocale::Russia);

// A meter on a clock the test moves by hand.
struct ManualClock {
    uint32_t now = 0;
    FrameRateMeter Meter()
    {
        return FrameRateMeter([this] { return now; });
    }
};

// One frame as the window draws it: the overlay inside the scene, then the count at its end.
void RenderFrame(FrameRateMeter& meter)
{
    FrameRateOverlay(meter, CLocale);
    meter.CountFrame();
}

TEST(FrameRate, FirstSecondShowsZero)
{
    ManualClock clock{5000};
    FrameRateMeter meter = clock.Meter();
    meter.Restart();
    for (int frame = 0; frame < 60; ++frame) {
        clock.now = 5000 + frame * 16;  // up to 5944: still inside the first second
        RenderFrame(meter);
    }
    EXPECT_EQ(meter.FrameRate, 0.0f);
    EXPECT_EQ(meter.FrameCount, 60);
    EXPECT_EQ(meter.OverlayText(CLocale), "FPS=0.00");
    EXPECT_EQ(meter.OverlayText(CommaLocale), "FPS=0,00");
    EXPECT_EQ(FrameRateStatusText(meter.FrameRate, CommaLocale), QString::fromUtf8(" FPS=0,0 кадров/сек"));
}

TEST(FrameRate, SteadySixtyPerSecond)
{
    ManualClock clock{100000};
    FrameRateMeter meter = clock.Meter();
    meter.Restart();
    for (int frame = 1; frame <= 300; ++frame) {
        clock.now = 100000 + static_cast<uint32_t>(std::lround(frame * 1000.0 / 60.0));
        RenderFrame(meter);
    }
    EXPECT_NEAR(meter.FrameRate, 60.0, 0.5);
    EXPECT_LT(meter.FrameCount, 62);  // counting restarts at each update

    meter.FrameRate = 60.0f;
    EXPECT_EQ(meter.OverlayText(CLocale), "FPS=60.00");
    EXPECT_EQ(meter.OverlayText(CommaLocale), "FPS=60,00");
    EXPECT_EQ(FrameRateStatusText(meter.FrameRate, CLocale), QString::fromUtf8(" FPS=60.0 кадров/сек"));
}

TEST(FrameRate, UpdatesOnlyAfterMoreThanASecondAcrossACounterWrap)
{
    struct Case {
        const char* label;
        uint32_t start, end;
        bool updated;
        float rate;  // with 3 frames counted, when updated
    };
    const Case cases[] = {
        {"exactly a second", 1000, 2000, false, 0},
        {"just over", 1000, 2001, true, 3.0f / 1001 * 1000},
        {"slow frame", 0, 1500, true, 2.0f},
        {"wrap, exactly a second", 0xFFFFFF00u, 0x2E8u, false, 0},
        {"wrap, just over", 0xFFFFFF00u, 0x2E9u, true, 3.0f / 1001 * 1000},
    };
    for (const auto& c : cases) {
        ManualClock clock{c.start};
        FrameRateMeter meter = clock.Meter();
        meter.Restart();
        meter.FrameCount = 3;
        clock.now = c.end;
        meter.UpdateRate();
        if (c.updated) {
            EXPECT_FLOAT_EQ(meter.FrameRate, c.rate) << c.label;
            EXPECT_EQ(meter.FrameCount, 0) << c.label;
            EXPECT_EQ(meter.LastTick, c.end) << c.label;
        } else {
            EXPECT_EQ(meter.FrameRate, 0.0f) << c.label;
            EXPECT_EQ(meter.FrameCount, 3) << c.label;
            EXPECT_EQ(meter.LastTick, c.start) << c.label;
        }
    }
}

TEST(FrameRate, OneFrameLongerThanASecondGivesARateBelowOne)
{
    ManualClock clock{0};
    FrameRateMeter meter = clock.Meter();
    meter.Restart();
    clock.now = 1500;
    RenderFrame(meter);  // the overlay's update sees no frame counted yet
    EXPECT_EQ(meter.FrameRate, 0.0f);

    clock.now = 3200;
    RenderFrame(meter);  // 1 frame in 1700 ms
    EXPECT_FLOAT_EQ(meter.FrameRate, 1000.0f / 1700.0f);
    EXPECT_EQ(meter.OverlayText(CLocale), "FPS=0.59");
}

TEST(FrameRate, ActivationRestartsTheSecondButKeepsTheCount)
{
    ManualClock clock{0};
    FrameRateMeter meter = clock.Meter();
    meter.FrameCount = 7;
    clock.now = 50000;
    meter.Restart();
    EXPECT_EQ(meter.LastTick, 50000u);
    EXPECT_EQ(meter.FrameCount, 7);
    clock.now = 50900;
    meter.CountFrame();
    EXPECT_EQ(meter.FrameRate, 0.0f);  // only 900 ms since activation
    EXPECT_EQ(meter.FrameCount, 8);
}

TEST(FrameRate, SystemTickCountAdvancesInMilliseconds)
{
    // Bracketed by a clock read just outside the two ticks, so a stall anywhere changes both.
    using std::chrono::steady_clock;
    const auto before = steady_clock::now();
    const uint32_t first = SystemTickCount();
    const auto until = steady_clock::now() + std::chrono::milliseconds(30);
    while (steady_clock::now() < until) {}
    const uint32_t elapsed = SystemTickCount() - first;
    const auto outer = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - before).count();
    EXPECT_GE(elapsed, 29u);
    EXPECT_LE(elapsed, static_cast<uint32_t>(outer) + 1);
}

// A frame loop on a recording device, as the window's overlay draws on it.
struct RecordingLoop {
    FrameLoop loop{[] { return std::unique_ptr<Direct3D>(new RecordingDirect3D); }};
    RecordingLoop() { EXPECT_TRUE(loop.Start()); }
    RecordingDevice& Device() { return *static_cast<RecordingDevice*>(loop.GetDevice()); }
};

TEST(OverlayFont, SizeWeightAndFaceFollowTheScreenResolution)
{
    struct Case {
        int dpiY, height;
    };
    for (const Case c : {Case{96, -37}, Case{120, -47}, Case{72, -28}, Case{144, -56}}) {
        RecordingLoop r;
        EXPECT_TRUE(CreateOverlayFont(r.loop, c.dpiY));
        EXPECT_NE(r.loop.Font, nullptr);
        EXPECT_EQ(r.Device().fontHeight, c.height) << c.dpiY;
        EXPECT_EQ(r.Device().fontWeight, 700);
        EXPECT_EQ(r.Device().fontFace, "Arial");
    }
}

TEST(OverlayFont, FailedCreationLeavesNoFontAndTheOverlayIsSkipped)
{
    RecordingLoop r;
    ASSERT_TRUE(CreateOverlayFont(r.loop, 96));

    r.Device().fontResult = E_FAIL;  // e.g. after the device was re-created
    EXPECT_FALSE(CreateOverlayFont(r.loop, 96));
    EXPECT_EQ(r.loop.Font, nullptr);  // the old font is gone too

    ManualClock clock{0};
    FrameRateMeter meter = clock.Meter();
    meter.FrameCount = 5;
    clock.now = 2000;
    DrawOverlayText(r.loop, FrameRateOverlay(meter, CLocale));
    EXPECT_TRUE(r.Device().texts.empty());
    EXPECT_FLOAT_EQ(meter.FrameRate, 2.5f);  // the rate is still measured for the status bar
}

TEST(OverlayFont, FrameRateIsDrawnInBlackAtTheTopLeftCorner)
{
    RecordingLoop r;
    ASSERT_TRUE(CreateOverlayFont(r.loop, 96));

    ManualClock clock{1000};
    FrameRateMeter meter = clock.Meter();
    meter.Restart();
    DrawOverlayText(r.loop, FrameRateOverlay(meter, CommaLocale));
    meter.FrameCount = 120;
    clock.now = 3000;
    DrawOverlayText(r.loop, FrameRateOverlay(meter, CommaLocale));  // updates first, then draws the new rate

    const auto& texts = r.Device().texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "FPS=0,00");
    EXPECT_EQ(texts[1].text, "FPS=60,00");
    for (const auto& text : texts) {
        EXPECT_EQ(text.rect.left, 5);
        EXPECT_EQ(text.rect.top, 5);
        EXPECT_EQ(text.rect.right, 305);
        EXPECT_EQ(text.rect.bottom, 305);
        EXPECT_EQ(text.format, DT_WORDBREAK);
        EXPECT_EQ(text.color, 0xFF000000u);
    }
}

}  // namespace
