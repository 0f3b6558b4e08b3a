#include "StatusPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int TextMargin = 3;  // between the frame and the text, on either side
}

StatusPanel::StatusPanel(const QString& text, int designWidth, const QString& widestText, QWidget* parent)
    : QFrame(parent), text_(text), designWidth_(designWidth), widestText_(widestText)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusPanel::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    update();  // the size stays: it was made for the widest text
}

int StatusPanel::TextWidth(const QString& text) const
{
    // Whole pixels rounded up: the text is laid out in fractions of a pixel.
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    return advance + 2 * (frameWidth() + TextMargin);
}

QString StatusPanel::ShownText() const
{
    return fontMetrics().elidedText(text_, Qt::ElideRight, contentsRect().width() - 2 * TextMargin);
}

QSize StatusPanel::sizeHint() const
{
    const int width = std::max(designWidth_, TextWidth(widestText_));
    return {width, fontMetrics().height() + 2 * frameWidth() + 2};
}

QSize StatusPanel::minimumSizeHint() const { return {TextWidth(QStringLiteral("…")), sizeHint().height()}; }

void StatusPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect().adjusted(TextMargin, 0, -TextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     ShownText());
}
