/*
 * Renders the SVG resource at six sizes on the first call only; later calls return the same icon,
 * kept in a function-local static.
 */
#include "programicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The same drawing that the desktop's application menu shows.
QIcon programIcon()
{
    static const QIcon icon = [] {
        QSvgRenderer renderer(QStringLiteral(":/icons/kamvel.svg"));
        QIcon made;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            QPixmap pixmap(size, size);
            // A new QPixmap holds uninitialised pixels, so it is cleared first.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            made.addPixmap(pixmap);
        }
        return made;
    }();
    return icon;
}
