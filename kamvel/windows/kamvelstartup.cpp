#include "kamvelstartup.h"

#include "application.h"
#include "mdiframe.h"

#include <QApplication>

std::unique_ptr<MdiFrame> startKamvel(QApplication &app)
{
    // Wayland matches the window to its menu entry by this name (X11 by StartupWMClass there).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.camlab.kamvel"));
    setUpApplication(app, QStringLiteral("Orvik6"));
    auto frame = std::make_unique<MdiFrame>();
    frame->showMaximized();
    frame->openInputDataWindow();
    return frame;
}
