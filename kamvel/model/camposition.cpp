/*
 * Rebuilds the picture a run leaves at its last rotation step, using numbers alone. endPosition
 * lays out the picture first, since the outline and the follower axis are both measured from the
 * layout's centre. The outline is then intersected with that axis, and the contact found there
 * anchors the pressure-angle line.
 */
#include "camposition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::array<PlanePoint, Diagrams::LastStep + 1> camOutline(const ValueTable::Data &table,
                                                          const RunLayout &layout, int j)
{
    std::array<PlanePoint, Diagrams::LastStep + 1> outline{};
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const PlanePoint point =
            outlinePoint(table.rows[std::size_t(i)].lift, table.minRadius, layout.step_ang, i, j);
        outline[std::size_t(i)] = {layout.centre_x + point.x, layout.centre_y + point.y};
    }
    return outline;
}

std::optional<PlanePoint> highestPointOnAxis(std::span<const PlanePoint> outline, double axisX)
{
    std::optional<PlanePoint> highest;
    // The modulo joins the last point back to the first. Both ends of a segment count, so an axis
    // through a vertex is never missed. From (0, 10) to (4, 2), axisX = 1 gives y = 10 - 8 * 1 / 4
    // = 8.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PlanePoint &a = outline[i];
        const PlanePoint &b = outline[(i + 1) % outline.size()];
        if (axisX < std::min(a.x, b.x) || axisX > std::max(a.x, b.x))
            continue;
        // A segment along the axis meets it at its upper end.
        const double y =
            a.x == b.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (axisX - a.x) / (b.x - a.x);
        if (!highest || y < highest->y)
            highest = PlanePoint{axisX, y};
    }
    return highest;
}

CamPosition endPosition(const ValueTable::Data &table, double pictureWidth, double pictureHeight)
{
    CamPosition position;
    // Only the picture's part of the layout is used; the panel's plot is not drawn here.
    position.layout = runLayoutFor(pictureWidth, pictureHeight, DiagramLayout{});
    position.outline = camOutline(table, position.layout, Diagrams::LastStep);
    position.markReach = CamRun::centreLineReach(table.largestLift(), table.minRadius);
    position.followerX = position.layout.centre_x + table.offset;
    position.contact = highestPointOnAxis(position.outline, position.followerX);
    position.pressureAngle =
        table.rows[Diagrams::LastStep].pressureAngleDegrees * (std::numbers::pi / 180);
    // Without a contact the line has no start, so its end stays at the default (0, 0), though
    // pressureAngle is set.
    if (position.contact)
        position.pressureLineEnd =
            pressureLineEnd(position.contact->x, position.contact->y, position.pressureAngle);
    return position;
}
