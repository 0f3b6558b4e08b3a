#include "PictureSizeBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

PictureSizeBox::PictureSizeBox(QSize proposed, int maxSide, QWidget* parent)
    : QWidget(parent), aspect_(proposed.height() > 0 ? double(proposed.width()) / proposed.height() : 1.0)
{
    setObjectName("PictureSizeBox");
    maxSide = std::max(maxSide, 1);
    auto makeSpin = [&](const char* name, int value) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(name);
        spin->setRange(1, maxSide);
        spin->setValue(std::clamp(value, 1, maxSide));
        return spin;
    };
    width_ = makeSpin("PictureWidthSpin", proposed.width());
    height_ = makeSpin("PictureHeightSpin", proposed.height());
    keepAspect_ = new QCheckBox(tr("Сохранять пропорции"), this);
    keepAspect_->setObjectName("KeepAspectCheckBox");
    keepAspect_->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Размер картинки:"), this);
    layout->addWidget(label);
    layout->addWidget(width_);
    layout->addWidget(new QLabel(QStringLiteral("×"), this));
    layout->addWidget(height_);
    layout->addWidget(new QLabel(tr("пикс."), this));
    layout->addWidget(keepAspect_);
    layout->addStretch();
    label->setBuddy(width_);

    connect(width_, &QSpinBox::valueChanged, this, [this] { Follow(width_); });
    connect(height_, &QSpinBox::valueChanged, this, [this] { Follow(height_); });
    // Locking again takes the proportions the two sides have now.
    connect(keepAspect_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) aspect_ = double(width_->value()) / height_->value();
    });
}

QSize PictureSizeBox::Size() const { return QSize(width_->value(), height_->value()); }

void PictureSizeBox::Follow(QSpinBox* changed)
{
    if (following_ || !keepAspect_->isChecked()) return;
    following_ = true;
    const bool byWidth = changed == width_;
    QSpinBox* other = byWidth ? height_ : width_;
    const double ratio = byWidth ? 1.0 / aspect_ : aspect_;
    const int wanted = std::max(1, int(std::lround(changed->value() * ratio)));
    other->setValue(wanted);
    // The other side hit its bound: this side gives way so the proportions hold.
    if (other->value() != wanted) changed->setValue(std::max(1, int(std::lround(other->value() / ratio))));
    following_ = false;
}
