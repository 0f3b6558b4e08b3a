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
    // setValue rounds to the shown decimals, so the value is always what the user sees.
    const double before = value();
    setValue(before + steps * singleStep());
    if (value() == before && steps != 0)
        setValue(before + steps * std::max(singleStep(), std::pow(10.0, -decimals())));
    selectAll();
}
