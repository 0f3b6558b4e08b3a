#pragma once
// The numeric edit of both editors: limits, step and decimals, thousands separators shown,
// no wrap-around, the value centred in bold. valueChanged also fires when the program sets
// the value, which the chord clamp of the project editor relies on.
#include <QDoubleSpinBox>

struct SpinLimits {
    double minimum = 0;
    double maximum = 2000;
    double step = 0.5;
    int decimals = 1;
};

class SpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    SpinEdit(const SpinLimits& limits, double value, QWidget* parent = nullptr);

    // Steps land on shown values. A step finer than the shown decimals would round back to
    // the same value and leave the buttons stuck; such a step moves to the next shown value.
    void stepBy(int steps) override;
};
