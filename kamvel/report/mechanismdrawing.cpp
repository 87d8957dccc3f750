/*
 * Draws the cam mechanism as vector strokes from a finished CamPosition, which it only reads.
 * drawing packs a caption, a size and a paint callback for the report, and paint later maps the
 * region given by bounds onto the target it receives. The size and the mapping both come from
 * bounds, so the proportions announced to the report are those that get painted.
 */
#include "mechanismdrawing.h"

#include "colour.h"
#include "drawingplacement.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace MechanismDrawing {

QRectF bounds(const CamPosition &position)
{
    constexpr double Margin = 60;
    const RunLayout &l = position.layout;
    const double reach = position.markReach;
    QRectF box(QPointF(l.centre_x - reach, l.centre_y - reach),
               QPointF(l.centre_x + reach, l.centre_y + reach));
    auto include = [&box](double x, double y) { box |= QRectF(x, y, 0, 0).normalized(); };
    for (const PlanePoint &point : position.outline)
        include(point.x, point.y);
    if (position.contact) {
        const double r = CamRun::RollerRadius;
        include(l.rod_x, l.rod_y);
        include(position.contact->x - r, position.contact->y - r);
        include(position.contact->x + r, position.contact->y + r);
        include(position.pressureLineEnd.x, position.pressureLineEnd.y);
    }
    // The margin goes on each side, so the width and the height both grow by 120.
    return box.adjusted(-Margin, -Margin, Margin, Margin);
}

void paint(QPainter &painter, const QRectF &target, const CamPosition &position)
{
    const QRectF shown = bounds(position);
    const DrawingPlacement placement(shown, target, painter);
    auto at = [&placement](double x, double y) { return placement.at(x, y); };
    const double scale = placement.scale();
    const double width = placement.lineWidth();
    const QPalette palette;
    auto pen = [&](Colour colour) {
        QPen p(colour.toQColor(palette), width);
        // Round joins keep the corners of the many-sided outline from ending in spikes.
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    };
    const QPen foreground = pen(Colours::ButtonText);

    painter.save();
    // With no fill, the circles and the outline leave the lines drawn before them visible.
    painter.setBrush(Qt::NoBrush);
    const RunLayout &l = position.layout;
    const double reach = position.markReach;
    painter.setPen(pen(Colours::Blue));
    painter.drawLine(at(l.centre_x - reach, l.centre_y), at(l.centre_x + reach, l.centre_y));
    painter.drawLine(at(l.centre_x, l.centre_y - reach), at(l.centre_x, l.centre_y + reach));
    painter.setPen(pen(Colours::Red));
    // at() converts positions only, so a radius has to be scaled separately.
    painter.drawEllipse(at(l.centre_x, l.centre_y), CamRun::CentreMarkRadius * scale,
                        CamRun::CentreMarkRadius * scale);

    QPainterPath outline;
    // The path starts from the first point, so the outline must hold at least one.
    outline.moveTo(at(position.outline[0].x, position.outline[0].y));
    for (std::size_t i = 1; i < position.outline.size(); ++i)
        outline.lineTo(at(position.outline[i].x, position.outline[i].y));
    // Joins the last point to the first with a proper corner instead of two loose ends.
    outline.closeSubpath();
    painter.drawPath(outline);

    // The follower axis, a dash-dot centre line at the offset from the centre.
    QPen axis = pen(Colours::ButtonText);
    axis.setWidthF(width / 2);
    axis.setStyle(Qt::DashDotLine);
    painter.setPen(axis);
    // y grows downwards: the axis runs from the upper edge of the shown region to the lower end of
    // the vertical centre line.
    painter.drawLine(at(position.followerX, shown.top()),
                     at(position.followerX, l.centre_y + reach));

    // Without a contact point the rod, the pressure line and the roller have no place to meet, and
    // all three are left out.
    if (position.contact) {
        const QPointF contact = at(position.contact->x, position.contact->y);
        painter.setPen(foreground);
        painter.drawLine(at(l.rod_x, l.rod_y), contact);
        painter.drawLine(contact, at(position.pressureLineEnd.x, position.pressureLineEnd.y));
        painter.setPen(pen(Colours::Blue));
        painter.drawEllipse(contact, CamRun::RollerRadius * scale, CamRun::RollerRadius * scale);
    }
    painter.restore();
}

ReportDrawing drawing(const CamPosition &position, QString caption)
{
    // The position is captured by value because the callback runs when the report is rendered,
    // after the caller's own CamPosition may be gone; in CamReport::document it is a local
    // variable.
    return {
        std::move(caption), bounds(position).size(),
        [position](QPainter &painter, const QRectF &target) { paint(painter, target, position); }};
}

} // namespace MechanismDrawing
