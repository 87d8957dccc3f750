/*
 * Sets a widget's geometry, relative to its parent, from measures converted by twipsRect.
 */
#include "widgetplacement.h"

#include "twipsmapper.h"

#include <QWidget>

void placeInTwips(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}
