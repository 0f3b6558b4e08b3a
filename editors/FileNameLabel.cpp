#include "FileNameLabel.h"

#include <QPainter>

FileNameLabel::FileNameLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetFileName(text);
}

void FileNameLabel::SetFileName(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QSize FileNameLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

QSize FileNameLabel::sizeHint() const { return minimumSizeHint(); }

void FileNameLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideLeft, area.width()));
}
