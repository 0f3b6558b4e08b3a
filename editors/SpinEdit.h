#pragma once
// The numeric edit of both editors: limits, step and decimals, no wrap-around, the value
// centred in bold. valueChanged also fires when the program sets the value, which the chord
// clamp of the project editor relies on.
//
// A typed value takes effect on Enter, when the edit loses the focus or when the user stops
// typing for a moment, never on a half-typed number; the arrow buttons, the wheel and the
// arrow keys act at once. Both "." and "," are read as the decimal mark whatever the locale,
// and no group separator is ever read or shown, so a mark can never multiply a value. A
// special value text, where one is set, stands for the minimum.
#include <QDoubleSpinBox>

class QTimer;

struct SpinLimits {
    double minimum = 0;
    double maximum = 2000;
    double step = 0.5;
    int decimals = 1;
};

class SpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    // How long typing must pause before the typed value takes effect.
    static constexpr int TypingPauseMs = 1000;

    SpinEdit(const SpinLimits& limits, double value, QWidget* parent = nullptr);

    // Steps land on shown values. A step finer than the shown decimals would round back to
    // the same value and leave the buttons stuck; such a step moves to the next shown value.
    // A step starts from the typed value when there is one.
    void stepBy(int steps) override;

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;

    // Started by every keystroke that edits the text; its timeout commits the typed value.
    QTimer* TypingPause() const { return typingPause_; }

private:
    void CommitTypedText();
    void ShowValueInLocale();

    QTimer* typingPause_ = nullptr;
};
