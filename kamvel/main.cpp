#include "application.h"
#include "commandline.h"
#include "mdiframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto exitCode = handleCommandLine(
            argc, argv,
            QStringLiteral("Кинематический анализ кулачкового механизма с дезаксиальным роликовым "
                           "толкателем: диаграммы толкателя и вращение кулачка.")))
        return *exitCode;
    QApplication app(argc, argv);
    // Wayland matches the window to its menu entry by this name (X11 by StartupWMClass there).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.camlab.kamvel"));
    setUpApplication(app, QStringLiteral("Orvik6"));
    MdiFrame frame;
    frame.showMaximized();
    frame.openInputDataWindow();
    return app.exec();
}
