/*
 * Handles the command line first, since it may end the program before a QApplication exists;
 * otherwise opens the window and runs the event loop.
 */
#include "commandline.h"
#include "orvikstartup.h"
#include "pointinputwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto exitCode = handleCommandLine(
            argc, argv,
            QStringLiteral("Диаграмма перемещений толкателя по десяти ординатам, её производная "
                           "и анимация маховика.")))
        return *exitCode;
    QApplication app(argc, argv);
    const std::unique_ptr<PointInputWindow> window = startOrvik(app);
    return app.exec();
}
