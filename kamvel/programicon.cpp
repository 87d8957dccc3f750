#include "programicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    // The cam: base circle plus a sine lobe, turning about its pivot.
    QPainterPath cam;
    const QPointF centre(28, 40);
    for (int degree = 0; degree <= 360; degree += 5) {
        const double angle = degree * M_PI / 180.0;
        const double lift = degree <= 180 ? 9.0 * std::sin(angle) : 0.0;
        const double radius = 14.0 + lift;
        const QPointF point(centre.x() + radius * std::cos(angle - M_PI / 2),
                            centre.y() + radius * std::sin(angle - M_PI / 2));
        if (degree == 0)
            cam.moveTo(point);
        else
            cam.lineTo(point);
    }
    cam.closeSubpath();
    painter.setPen(QPen(QColor(120, 0, 0), 2));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawPath(cam);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 3, 3);

    // The follower: rod, guide and roller on top of the cam.
    painter.setPen(QPen(QColor(30, 30, 30), 3));
    painter.drawLine(QPointF(34, 3), QPointF(34, 17));
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(QRectF(26, 6, 5, 8));
    painter.drawRect(QRectF(37, 6, 5, 8));
    painter.setPen(QPen(QColor(0, 0, 140), 2));
    painter.setBrush(QColor(60, 90, 230));
    painter.drawEllipse(QPointF(34, 20), 5, 5);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 24, 32, 48, 64, 128})
            made.addPixmap(drawIcon(size));
        return made;
    }();
    return icon;
}
