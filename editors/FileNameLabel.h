#pragma once
// Bold text naming a texture file. A full path can be longer than the fixed-size window is
// wide: the label then shows the end of it, where the file name is, and keeps the whole text
// in text() and in its tool tip.
#include <QLabel>

class FileNameLabel : public QLabel {
    Q_OBJECT
public:
    explicit FileNameLabel(const QString& text, QWidget* parent = nullptr);

    void SetFileName(const QString& text);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
