#include "ColorGrid.h"

#include "model/MaterialColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int CellWidth = 24;
constexpr int CellHeight = 22;
}  // namespace

ColorGrid::ColorGrid(int foregroundIndex, QWidget* parent) : QWidget(parent), foreground_(foregroundIndex)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorGrid::SetForegroundIndex(int index)
{
    if (index < 0 || index >= Columns * Rows || index == foreground_) return;
    foreground_ = index;
    update();
    emit ForegroundIndexChanged(index);
}

QColor ColorGrid::PaletteColor(int index)
{
    const RgbColor& c = ColorGridPalette[static_cast<std::size_t>(index)];
    return QColor(c.r, c.g, c.b);
}

QColor ColorGrid::ForegroundColor() const { return PaletteColor(foreground_); }

int ColorGrid::IndexAt(const QPoint& position) const
{
    for (int i = 0; i < Columns * Rows; ++i)
        if (CellRect(i).contains(position)) return i;
    return -1;
}

QRect ColorGrid::CellRect(int index) const
{
    return {(index % Columns) * CellWidth, (index / Columns) * CellHeight, CellWidth, CellHeight};
}

QSize ColorGrid::sizeHint() const { return {Columns * CellWidth, Rows * CellHeight}; }

void ColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Columns * Rows; ++i) {
        const QRect cell = CellRect(i);
        painter.fillRect(cell, PaletteColor(i));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The chosen cell: a black frame with a white one inside shows on light and dark colours.
    const QRect chosen = CellRect(foreground_);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(chosen.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(chosen.adjusted(3, 3, -4, -4));
    const QColor colour = PaletteColor(foreground_);
    painter.setPen(qGray(colour.rgb()) < 128 ? Qt::white : Qt::black);
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(true);
    painter.setFont(small);
    painter.drawText(chosen, Qt::AlignCenter, QStringLiteral("FG"));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ColorGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0) SetForegroundIndex(index);
}

void ColorGrid::keyPressEvent(QKeyEvent* event)
{
    // The arrows move the chosen cell and stop at the grid's edges.
    const int column = foreground_ % Columns, row = foreground_ / Columns;
    switch (event->key()) {
    case Qt::Key_Left:
        if (column > 0) SetForegroundIndex(foreground_ - 1);
        break;
    case Qt::Key_Right:
        if (column < Columns - 1) SetForegroundIndex(foreground_ + 1);
        break;
    case Qt::Key_Up:
        if (row > 0) SetForegroundIndex(foreground_ - Columns);
        break;
    case Qt::Key_Down:
        if (row < Rows - 1) SetForegroundIndex(foreground_ + Columns);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}
