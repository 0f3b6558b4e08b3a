#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigitPlace(QChar c) { return c == u'0' || c == u'#'; }

struct PatternShape {
    int pointAt = -1;  // index of the decimal point in the pattern, -1 when none
    int intPlaces = 0;  // digit places before the point
    int minIntDigits = 0;  // from the first "0" before the point onwards
    int fracPlaces = 0;  // digit places after the point
    int minFracDigits = 0;  // up to the last "0" after the point
};

PatternShape ReadPattern(const QString& pattern)
{
    PatternShape shape;
    shape.pointAt = pattern.indexOf(u'.');
    const int intEnd = shape.pointAt < 0 ? pattern.size() : shape.pointAt;
    bool zeroSeen = false;
    for (int i = 0; i < intEnd; ++i) {
        if (!IsDigitPlace(pattern[i])) continue;
        ++shape.intPlaces;
        zeroSeen = zeroSeen || pattern[i] == u'0';
        if (zeroSeen) ++shape.minIntDigits;
    }
    if (shape.pointAt >= 0) {
        for (int i = shape.pointAt + 1; i < pattern.size(); ++i) {
            if (!IsDigitPlace(pattern[i])) continue;
            ++shape.fracPlaces;
            if (pattern[i] == u'0') shape.minFracDigits = shape.fracPlaces;
        }
    }
    return shape;
}

// |value| rounded half away from zero to fracPlaces decimals, from its 15 significant
// digits (so 2.675 reads as 2.675, not as the binary 2.67499...).
void SplitRounded(double magnitude, int fracPlaces, QString& intDigits, QString& fracDigits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1);  // place of digits[0] is 10^exponent

    const int keep = exponent + 1 + fracPlaces;  // digits at or above 10^-fracPlaces
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }

    auto digitAt = [&](int place) {
        const int index = exponent - place;
        return index >= 0 && index < static_cast<int>(digits.size()) ? QChar(digits[index]) : QChar(u'0');
    };
    intDigits.clear();
    for (int place = exponent; place >= 0; --place) intDigits += digitAt(place);
    while (intDigits.startsWith(u'0')) intDigits.remove(0, 1);
    fracDigits.clear();
    for (int place = -1; place >= -fracPlaces; --place) fracDigits += digitAt(place);
}

}  // namespace

QString FormatNumber(const QString& pattern, double value, const QLocale& locale)
{
    if (!std::isfinite(value)) return locale.toString(value);

    const PatternShape shape = ReadPattern(pattern);
    QString intDigits, fracDigits;
    SplitRounded(std::fabs(value), shape.fracPlaces, intDigits, fracDigits);
    while (fracDigits.size() > shape.minFracDigits && fracDigits.endsWith(u'0')) fracDigits.chop(1);
    if (intDigits.size() < shape.minIntDigits) intDigits.prepend(QString(shape.minIntDigits - intDigits.size(), u'0'));

    const auto isZeroDigit = [](QChar c) { return c == u'0'; };
    const bool shownAsZero = std::all_of(intDigits.begin(), intDigits.end(), isZeroDigit) &&
        std::all_of(fracDigits.begin(), fracDigits.end(), isZeroDigit);
    const bool negative = value < 0 && !shownAsZero;

    QString out;
    bool leadingDone = false;
    // The sign and the integer digits the pattern has no place for go before the first place.
    auto emitLeading = [&] {
        if (leadingDone) return;
        leadingDone = true;
        if (negative) out += u'-';
        const int extra = intDigits.size() - shape.intPlaces;
        if (extra > 0) out += intDigits.left(extra);
    };

    int intPlace = 0, fracPlace = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool inFraction = shape.pointAt >= 0 && i > shape.pointAt;
        if (i == shape.pointAt) {
            emitLeading();
            if (!fracDigits.isEmpty()) out += locale.decimalPoint();
        } else if (IsDigitPlace(c) && !inFraction) {
            emitLeading();
            const int index = intDigits.size() - (shape.intPlaces - intPlace);
            if (index >= 0) out += intDigits[index];
            ++intPlace;
        } else if (IsDigitPlace(c)) {
            if (fracPlace < fracDigits.size()) out += fracDigits[fracPlace];
            ++fracPlace;
        } else {
            out += c;
        }
    }
    return out;
}
