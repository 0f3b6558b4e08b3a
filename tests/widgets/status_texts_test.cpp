// Number patterns and the status bar texts, in the C locale and in a locale whose decimal
// separator is a comma.
#include "app/StatusTexts.h"
#include "platform/qt/NumberFormat.h"

#include <gtest/gtest.h>

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QLocale CLocale = QLocale::c();
const QLocale CommaLocale(QLocale::Russian, QLocale::Russia);

QString WithComma(QString text) { return text.replace(u'.', u','); }

struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;  // in the C locale
};

TEST(FormatNumber, FollowsPatternInBothLocales)
{
    const PatternCase cases[] = {
        {"0.000", 8.0, "8.000"},
        {"0.000", 0.4, "0.400"},
        {"0.000", 12.3456, "12.346"},
        {"0.000", 99.9996, "100.000"},  // rounding carries into a new integer digit
        {"0.000", 8.08f, "8.080"},  // a float's binary noise does not show
        {"000", -30, "-030"},
        {"000", 30, "030"},
        {"000", 0, "000"},
        {"000", 199.5, "200"},  // half away from zero
        {"000", -199.5, "-200"},
        {"000", -0.4, "000"},  // rounds to zero: no minus sign
        {"000", 1234, "1234"},  // more digits than places are all shown
        {"000.000 мм", 21, "021.000 мм"},
        {"000.000 мм", -3.25, "-003.250 мм"},
        {"000.000 мм", 41.99996, "042.000 мм"},
        {"#0.0 кадров/сек", 0, "0.0 кадров/сек"},
        {"#0.0 кадров/сек", 59.96, "60.0 кадров/сек"},
        {"#0.0 кадров/сек", 0.25, "0.3 кадров/сек"},
        {"#0.0 кадров/сек", 123.44, "123.4 кадров/сек"},
        {"#0.00 мм", 5.5, "5.50 мм"},
        {"#0.00 мм", 2.675, "2.68 мм"},  // decimal half, although the binary value is below it
        {"0.##", 1.5, "1.5"},
        {"0.##", 1.0, "1"},  // no optional decimals, no separator
        {"#.##", 0.5, ".5"},
        {"Масштаб 0.0", 3.14, "Масштаб 3.1"},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(FormatNumber(pattern, c.value, CLocale), expected) << c.pattern << " " << c.value;
        EXPECT_EQ(FormatNumber(pattern, c.value, CommaLocale), WithComma(expected)) << c.pattern << " " << c.value;
    }
}

struct StatusCase {
    float viewScale, rotX, rotY, rotZ, shiftY, shiftZ;
    const char* panel0;
    const char* panel1;
    const char* panel2;
};

TEST(StatusTexts, ShowViewParameters)
{
    const StatusCase cases[] = {
        {8.0f, -30.0f, 30.0f, 0.0f, 21.0f, 0.0f,  // the start view
         "Масштаб 8.000", " RotX=-030 RotY=030 RotZ=000 гон", " ShiftY=021.000 мм ShiftZ=000.000 мм"},
        {0.4f, 200.0f, -200.0f, -7.6f, 0.5f, 41.9996f, "Масштаб 0.400", " RotX=200 RotY=-200 RotZ=-008 гон",
         " ShiftY=000.500 мм ShiftZ=042.000 мм"},
        {100.0f, 0.4f, -0.4f, 12.5f, 123.4567f, 7.25f, "Масштаб 100.000", " RotX=000 RotY=000 RotZ=013 гон",
         " ShiftY=123.457 мм ShiftZ=007.250 мм"},
    };
    for (const auto& c : cases) {
        Parameters params;
        params.ViewScale = c.viewScale;
        params.RotX = c.rotX;
        params.RotY = c.rotY;
        params.RotZ = c.rotZ;
        params.ShiftY = c.shiftY;
        params.ShiftZ = c.shiftZ;
        for (const QLocale& locale : {CLocale, CommaLocale}) {
            auto expect = [&](const char* text) {
                const QString utf = QString::fromUtf8(text);
                return locale.decimalPoint() == u"," ? WithComma(utf) : utf;
            };
            EXPECT_EQ(ScaleStatusText(params, locale), expect(c.panel0));
            EXPECT_EQ(RotationStatusText(params, locale), expect(c.panel1));
            EXPECT_EQ(ShiftStatusText(params, locale), expect(c.panel2));
        }
    }
}

TEST(StatusTexts, FrameRatePanel)
{
    EXPECT_EQ(FrameRateStatusText(0.0f, CLocale), QString::fromUtf8(" FPS=0.0 кадров/сек"));
    EXPECT_EQ(FrameRateStatusText(0.0f, CommaLocale), QString::fromUtf8(" FPS=0,0 кадров/сек"));
    EXPECT_EQ(FrameRateStatusText(59.98f, CLocale), QString::fromUtf8(" FPS=60.0 кадров/сек"));
    EXPECT_EQ(FrameRateStatusText(0.6667f, CommaLocale), QString::fromUtf8(" FPS=0,7 кадров/сек"));
    EXPECT_EQ(FrameRateStatusText(1234.56f, CLocale), QString::fromUtf8(" FPS=1234.6 кадров/сек"));
}

}  // namespace
