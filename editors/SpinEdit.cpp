#include "SpinEdit.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct TypedNumber {
    bool hasDigits = false;
    bool negative = false;
    double value = 0;
};

// Reads optional sign, digits and at most one decimal mark ("." or ","); nothing else, so
// no group separator is ever taken for part of the number. Nothing when the text is not of
// that form.
std::optional<TypedNumber> ReadTypedNumber(const QString& text, const QLocale& locale)
{
    QString plain;
    TypedNumber number;
    bool mark = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool sign = i == 0 &&
            (c == u'-' || c == u'+' || QString(c) == locale.negativeSign() || QString(c) == locale.positiveSign());
        if (sign) {
            number.negative = c == u'-' || QString(c) == locale.negativeSign();
        } else if (c >= u'0' && c <= u'9') {
            plain += c;
            number.hasDigits = true;
        } else if ((c == u'.' || c == u',') && !mark) {
            plain += u'.';
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    if (number.hasDigits) number.value = (number.negative ? -1 : 1) * QLocale::c().toDouble(plain);
    return number;
}

}  // namespace

SpinEdit::SpinEdit(const SpinLimits& limits, double value, QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(limits.decimals);
    setRange(limits.minimum, limits.maximum);
    setSingleStep(limits.step);
    // A group separator reads like a decimal mark in many locales ("5,940" or "5.940"), so
    // none is shown.
    setGroupSeparatorShown(false);
    setKeyboardTracking(false);
    setWrapping(false);
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 15.0 / 11.0);  // the value reads larger than the captions
    setFont(bold);
    setValue(value);

    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, &SpinEdit::CommitTypedText);
    connect(lineEdit(), &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::ShowValueInLocale);
}

void SpinEdit::stepBy(int steps)
{
    typingPause_->stop();
    double before = value();
    QString typed = lineEdit()->displayText();
    int pos = 0;
    if (validate(typed, pos) == QValidator::Acceptable) before = valueFromText(typed);
    // setValue rounds to the shown decimals, so the value is always what the user sees.
    setValue(before + steps * singleStep());
    if (value() == before && steps != 0) setValue(before + steps * std::max(singleStep(), std::pow(10.0, -decimals())));
    selectAll();
}

QValidator::State SpinEdit::validate(QString& text, int&) const
{
    if (!specialValueText().isEmpty() && text == specialValueText()) return QValidator::Acceptable;
    const std::optional<TypedNumber> number = ReadTypedNumber(text, locale());
    if (!number || (number->negative && minimum() >= 0)) return QValidator::Invalid;
    if (!number->hasDigits) return QValidator::Intermediate;
    const double v = valueFromText(text);
    // More digits only take a number further from zero: out of range on that side is final.
    if (v > maximum()) return v > 0 ? QValidator::Invalid : QValidator::Intermediate;
    if (v < minimum()) return v < 0 ? QValidator::Invalid : QValidator::Intermediate;
    return QValidator::Acceptable;
}

double SpinEdit::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText()) return minimum();
    const std::optional<TypedNumber> number = ReadTypedNumber(text, locale());
    if (!number || !number->hasDigits) return value();
    // More decimals than shown are rounded to the shown ones, as setValue does.
    const double scale = std::pow(10.0, decimals());
    return std::round(number->value * scale) / scale;
}

void SpinEdit::fixup(QString&) const
{
    // QDoubleSpinBox::fixup drops the locale's group separator, which may be the "," or "."
    // the user meant as the decimal mark; a text that does not validate is left alone.
}

void SpinEdit::CommitTypedText()
{
    // After a pause only a complete number takes effect; "" or "-" waits for Enter or for
    // the focus to leave, which put the last value back.
    QString typed = lineEdit()->displayText();
    int pos = 0;
    if (validate(typed, pos) != QValidator::Acceptable) return;
    // The user may go on typing: the text and the cursor stay as they are, "2" does not
    // become "2.0" under the cursor.
    const int cursor = lineEdit()->cursorPosition();
    interpretText();
    if (lineEdit()->displayText() != typed) {
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(cursor);
    }
}

void SpinEdit::ShowValueInLocale()
{
    typingPause_->stop();
    setValue(value());  // a typed "2.5" reads "2,5" in a comma locale once it is taken
}
