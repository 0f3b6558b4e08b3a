#pragma once
// The picture's width x height in the save dialog. The proportions of the proposed size (the
// panel's) are kept while "Сохранять пропорции" is on; each side is at most the device's
// largest render target.
#include <QWidget>

class QCheckBox;
class QSpinBox;

class PictureSizeBox : public QWidget {
    Q_OBJECT
public:
    PictureSizeBox(QSize proposed, int maxSide, QWidget* parent = nullptr);
    QSize Size() const;

    QSpinBox* WidthSpin() const { return width_; }
    QSpinBox* HeightSpin() const { return height_; }
    QCheckBox* KeepAspect() const { return keepAspect_; }

private:
    // One side changed: the other follows when the proportions are kept.
    void Follow(QSpinBox* changed);

    QSpinBox* width_;
    QSpinBox* height_;
    QCheckBox* keepAspect_;
    double aspect_;  // width / height of the proposed size
    bool following_ = false;
};
