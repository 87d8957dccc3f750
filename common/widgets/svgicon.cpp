/*
 * Renders one SVG file separately at six square sizes, from 16 to 128 pixels, into a single icon.
 */
#include "svgicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon iconFromSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, so it is cleared first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}
