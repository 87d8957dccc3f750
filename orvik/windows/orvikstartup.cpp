#include "orvikstartup.h"

#include "application.h"
#include "pointinputwindow.h"

#include <QApplication>

std::unique_ptr<PointInputWindow> startOrvik(QApplication &app)
{
    // Wayland matches the window to its menu entry by this name (X11 by StartupWMClass there).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.camlab.orvik"));
    setUpApplication(app, QStringLiteral("Orvik"));
    auto window = std::make_unique<PointInputWindow>();
    window->show();
    return window;
}
