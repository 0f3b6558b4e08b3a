#include "SheetPainter.h"

#include "drawing/SheetStyle.h"

#include "model/drawing/SheetGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

class Painter {
public:
    Painter(QPainter& painter, double height, double k) : p_(painter), height_(height), k_(k) {}

    QPointF At(Point2 q) const { return {q.x * k_, (height_ - q.y) * k_}; }

    void Pen(Stroke stroke)
    {
        QPen pen(Qt::black, StrokeWidth(stroke) * k_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const std::vector<double> dashes = StrokeDashes(stroke);
        if (!dashes.empty()) {
            QList<qreal> pattern;
            // Qt's dashes are in pen widths.
            for (const double d : dashes) pattern.push_back(d / StrokeWidth(stroke));
            pen.setDashPattern(pattern);
            pen.setCapStyle(Qt::FlatCap);
        }
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void Line(const SheetLine& line)
    {
        Pen(line.stroke);
        p_.drawLine(At(line.a), At(line.b));
    }
    void Arc(const SheetArc& arc)
    {
        Pen(arc.stroke);
        const QPointF c = At(arc.centre);
        const double r = arc.radius * k_;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        if (std::fabs(arc.sweepDegrees) >= 360) {
            p_.drawEllipse(box);
            return;
        }
        QPainterPath path;
        path.arcMoveTo(box, arc.startDegrees);
        path.arcTo(box, arc.startDegrees, arc.sweepDegrees);
        p_.drawPath(path);
    }
    void Arrow(const SheetArrow& arrow)
    {
        const auto c = arrow.Corners();
        const QPointF points[3] = {At(c[0]), At(c[1]), At(c[2])};
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(points, 3);
    }
    void Text(const SheetText& text)
    {
        if (text.text.empty()) return;
        const TextBox& box = text.box;
        const QString string = QString::fromStdString(text.text);
        QFont font(QString::fromLatin1(SheetFontFamily));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(box.height / CapitalPerEm * k_))));
        const double advance = QFontMetricsF(font, p_.device()).horizontalAdvance(string);
        if (!(advance > 0)) return;
        p_.save();
        p_.translate(At(box.origin));
        p_.rotate(-std::atan2(box.direction.y, box.direction.x) * 180 / std::numbers::pi);
        p_.scale(box.length * k_ / advance, 1);
        p_.setFont(font);
        p_.setPen(Qt::black);
        p_.drawText(QPointF(0, 0), string);
        p_.restore();
    }

private:
    QPainter& p_;
    double height_, k_;
};

}  // namespace

void PaintSheet(QPainter& painter, const Sheet& sheet, double unitsPerMillimetre)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Painter p(painter, sheet.height, unitsPerMillimetre);
    for (const SheetLine& line : sheet.lines) p.Line(line);
    for (const SheetArc& arc : sheet.arcs) p.Arc(arc);
    for (const SheetText& text : sheet.texts) p.Text(text);
    for (const SheetView& view : sheet.views) {
        for (const SheetLine& line : view.lines) p.Line(line);
        for (const SheetArc& arc : view.arcs) p.Arc(arc);
        for (const SheetText& text : view.texts) p.Text(text);
        for (const SheetDimension& d : view.dimensions) {
            for (const SheetLine& line : d.lines) p.Line(line);
            for (const SheetArc& arc : d.arcs) p.Arc(arc);
            for (const SheetArrow& arrow : d.arrows) p.Arrow(arrow);
            p.Text(d.text);
        }
    }
}
