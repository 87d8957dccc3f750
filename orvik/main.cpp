#include "application.h"
#include "pointinputwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Orvik"));
    PointInputWindow window;
    window.show();
    return app.exec();
}
