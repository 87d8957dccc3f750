#include "application.h"
#include "commandline.h"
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
    // Wayland matches the window to its menu entry by this name (X11 by StartupWMClass there).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.camlab.orvik"));
    setUpApplication(app, QStringLiteral("Orvik"));
    PointInputWindow window;
    window.show();
    return app.exec();
}
