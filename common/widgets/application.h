#pragma once

#include <QFont>
#include <QString>

class QApplication;

// What both programs set up before their first window: Qt's own Russian texts for dialog buttons
// and context menus, fonts that show Cyrillic in place of the design fonts, one widget style on
// every machine, and the program's title for dialogs without one.
void setUpApplication(QApplication &app, const QString &programTitle);

// Standing fonts of the design, with fallbacks that carry Cyrillic.
QString sansSerifFamily(); // "MS Sans Serif"
QString serifFamily();     // "MS Serif"
QString romanFamily();     // "PanRoman"

// A font of the design: a family above at a size in points.
QFont designFont(const QString &family, double points, bool bold = false);
