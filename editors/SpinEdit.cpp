#include "SpinEdit.h"

#include <algorithm>
#include <cmath>

SpinEdit::SpinEdit(const SpinLimits& limits, double value, QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(limits.decimals);
    setRange(limits.minimum, limits.maximum);
    setSingleStep(limits.step);
    setGroupSeparatorShown(true);
    setWrapping(false);
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 15.0 / 11.0);  // the value reads larger than the captions
    setFont(bold);
    setValue(value);
}

void SpinEdit::stepBy(int steps)
{
    const double before = value();
    QDoubleSpinBox::stepBy(steps);
    if (value() != before || steps == 0) return;
    const double unit = std::pow(10.0, -decimals());
    const double target = before + steps * std::max(singleStep(), unit);
    if ((steps > 0 && before < maximum()) || (steps < 0 && before > minimum()))
        setValue(std::clamp(target, minimum(), maximum()));
}
