/*
 * Lets the command line end the program with an exit code before any QApplication exists;
 * otherwise runs the event loop.
 */
#include "commandline.h"
#include "kamvelstartup.h"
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
    // Declared after app, so the frame is destroyed first.
    const std::unique_ptr<MdiFrame> frame = startKamvel(app);
    return app.exec();
}
