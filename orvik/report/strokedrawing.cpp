#include "strokedrawing.h"

#include <QPainter>
#include <QPalette>

namespace StrokeDrawing {

namespace {

bool drawn(const Stroke &stroke)
{
    return stroke.colour.value_or(Colours::ButtonText) != Colours::ButtonFace;
}

} // namespace

QRectF bounds(const std::vector<Stroke> &strokes)
{
    constexpr double Margin = 60;
    QRectF box;
    for (const Stroke &stroke : strokes) {
        if (!drawn(stroke))
            continue;
        const QRectF extent =
            stroke.shape == Stroke::Shape::Line
                ? QRectF(QPointF(stroke.x1, stroke.y1), QPointF(stroke.x2, stroke.y2)).normalized()
                : QRectF(stroke.x1 - stroke.radius, stroke.y1 - stroke.radius, 2 * stroke.radius,
                         2 * stroke.radius);
        // A horizontal or vertical line has no area, which |= would pass over.
        box = box.isNull() ? extent : box.united(extent.adjusted(0, 0, 1e-9, 1e-9));
    }
    return box.adjusted(-Margin, -Margin, Margin, Margin);
}

void paint(QPainter &painter, const QRectF &target, const std::vector<Stroke> &strokes)
{
    const QRectF shown = bounds(strokes);
    const double scale = target.width() / shown.width();
    auto at = [&](double x, double y) {
        return QPointF(target.left() + (x - shown.left()) * scale,
                       target.top() + (y - shown.top()) * scale);
    };
    // A stroke of the screen is a pixel, 15 twips; on paper a fine line, 0.3 mm.
    const double width = 0.3 / 25.4 * painter.device()->logicalDpiX();
    const QPalette palette;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const Stroke &stroke : strokes) {
        if (!drawn(stroke))
            continue;
        const Colour colour = stroke.colour.value_or(Colours::ButtonText);
        QPen pen(colour.toQColor(palette), width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        if (stroke.shape == Stroke::Shape::Line)
            painter.drawLine(at(stroke.x1, stroke.y1), at(stroke.x2, stroke.y2));
        else
            painter.drawEllipse(at(stroke.x1, stroke.y1), stroke.radius * scale,
                                stroke.radius * scale);
    }
    painter.restore();
}

ReportDrawing drawing(std::vector<Stroke> strokes, QString caption)
{
    const QSizeF size = bounds(strokes).size();
    return {std::move(caption), size,
            [strokes = std::move(strokes)](QPainter &painter, const QRectF &target) {
                paint(painter, target, strokes);
            }};
}

} // namespace StrokeDrawing
