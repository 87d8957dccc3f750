/*
 * Replays a picture's strokes and labels through a QPainter at whatever size the report gives it.
 * bounds measures the picture in its own twips, paint maps that rectangle onto the target, and
 * drawing packs both into a ReportDrawing that paints later. bounds and paint skip the same
 * strokes, so an erased shape neither shows nor enlarges the figure.
 */
#include "strokedrawing.h"

#include "drawingplacement.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace StrokeDrawing {

namespace {

// A stroke without a colour counts as ButtonText and is drawn.
bool drawn(const Stroke &stroke)
{
    return stroke.colour.value_or(Colours::ButtonText) != Colours::ButtonFace;
}

} // namespace

QRectF bounds(const Picture &picture)
{
    constexpr double Margin = 60;
    QRectF box;
    for (const Label &label : picture.labels)
        box = box.isNull() ? label.box : box.united(label.box);
    for (const Stroke &stroke : picture.strokes) {
        if (!drawn(stroke))
            continue;
        // normalized() turns a line drawn leftwards or upwards into a rectangle of positive size.
        // Pen width is not counted.
        const QRectF extent =
            stroke.shape == Stroke::Shape::Line
                ? QRectF(QPointF(stroke.x1, stroke.y1), QPointF(stroke.x2, stroke.y2)).normalized()
                : QRectF(stroke.x1 - stroke.radius, stroke.y1 - stroke.radius, 2 * stroke.radius,
                         2 * stroke.radius);
        // A horizontal or vertical line has no area, which |= would pass over.
        box = box.isNull() ? extent : box.united(extent.adjusted(0, 0, 1e-9, 1e-9));
    }
    // A lone line from (0, 0) to (400, 0) gives a box of 520 by 120 twips.
    return box.adjusted(-Margin, -Margin, Margin, Margin);
}

void paint(QPainter &painter, const QRectF &target, const Picture &picture)
{
    const QRectF shown = bounds(picture);
    const DrawingPlacement placement(shown, target, painter);
    auto at = [&placement](double x, double y) { return placement.at(x, y); };
    const double scale = placement.scale();
    const double width = placement.lineWidth();
    const QPalette palette;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const Stroke &stroke : picture.strokes) {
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
    painter.setPen(Colours::ButtonText.toQColor(palette));
    for (const Label &label : picture.labels) {
        // A point is 20 twips.
        QFont font(ReportDocument::fontFamily());
        // A pixel size must be above zero, hence the minimum of 1. At scale 0.1 a 12-point label
        // is 12 · 20 · 0.1 = 24 pixels high.
        font.setPixelSize(std::max(1, int(std::lround(label.points * 20 * scale))));
        painter.setFont(font);
        const QPointF topLeft = at(label.box.left(), label.box.top());
        painter.drawText(QRectF(topLeft, label.box.size() * scale),
                         int(label.alignment) | Qt::TextDontClip, label.text);
    }
    painter.restore();
}

ReportDrawing drawing(Picture picture, QString caption)
{
    // Measured before the lambda's capture moves the picture away. The lambda then owns it, so it
    // can paint after the caller's copy is gone.
    const QSizeF size = bounds(picture).size();
    return {std::move(caption), size,
            [picture = std::move(picture)](QPainter &painter, const QRectF &target) {
                paint(painter, target, picture);
            }};
}

} // namespace StrokeDrawing
