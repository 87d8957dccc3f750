#include "programicon.h"

#include "svgicon.h"

// The same drawing that the desktop's application menu shows.
QIcon programIcon()
{
    static const QIcon icon = iconFromSvg(QStringLiteral(":/icons/kamvel.svg"));
    return icon;
}
