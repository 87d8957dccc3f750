#pragma once

#include "cammechanism.h"
#include "camprofile.h"
#include "reportdocument.h"
#include "valuetable.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The report's figure of the mechanism: the cam as it is made, at φ = 0, as a kinematic scheme
// after ГОСТ 2.770. The working profile solid, the pitch curve dash-dot, the base circle thin;
// the cam's fixed pivot hatched with the arrow ω of its sense of rotation; the follower a
// straight rod on its axis x = e in a hatched guide, its roller on the profile at s(0); link
// numbers 1 and 2; the dimensions r0, e and h; the stretches of the pitch curve that undercut
// the profile, if any, in a line twice the main one. The cam is drawn in millimetres at the size
// the screen gives it, at a scale of ГОСТ 2.302, so that a reader can measure it with a ruler.
namespace MechanismDrawing {

// The scale of the figure, drawn to cam: 2:1 is {2, 1}.
struct Scale
{
    double drawn;
    double actual;
    double factor() const { return drawn / actual; }
    // "2:1", "1:2,5": as ГОСТ 2.302 writes it, with the decimal comma.
    QString text() const;
};

// The scheme laid out on the page, in millimetres of the figure: y grows upwards and the cam's
// centre is `centre`. The cam's own points, in millimetres of the cam, go through `at`.
struct Scheme
{
    CamMechanism cam;
    CamProfile::Drawing profile; // the working profile as the drawing makes it
    Scale scale;
    QRectF bounds; // everything drawn, with the cam's centre at the origin, y upwards
    QPointF at(PlanePoint camMillimetres) const
    {
        return {camMillimetres.x * scale.factor(), camMillimetres.y * scale.factor()};
    }
    // The figure's size on the page, millimetres.
    QSizeF size() const { return bounds.size(); }
    // A point of the figure (y upwards, from the cam's centre) from the figure's top left corner.
    QPointF fromTopLeft(QPointF figure) const
    {
        return {figure.x() - bounds.left(), bounds.bottom() - figure.y()};
    }
};

// The scheme of the table's cam at the largest scale of ГОСТ 2.302 with which it fits the room
// the report gives a figure drawn to scale. A radius not larger than the offset has no
// mechanism: the run-time error of CamMechanism.
Scheme schemeOf(const ValueTable::Data &table);

// The scheme drawn into `target`, painter units, whose width stands for the scheme's width.
void paint(QPainter &painter, const QRectF &target, const Scheme &scheme);

// The figure with its caption (the scale added to it), at exactly the scheme's scale.
ReportDrawing drawing(const Scheme &scheme, const QString &caption);

} // namespace MechanismDrawing
