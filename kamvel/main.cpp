#include "application.h"
#include "mdiframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Orvik6"));
    MdiFrame frame;
    frame.showMaximized();
    frame.openInputDataWindow();
    return app.exec();
}
