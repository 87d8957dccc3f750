/*
 * Gives the window its object name, its title and the program's icon.
 */
#include "aboutwindow.h"

#include "programicon.h"

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmО_программе"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(programIcon());
}
