#include <QApplication>

#include <gtest/gtest.h>

#include "application.h"

// Widget tests share one application, set up as the programs set it up.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Orvik6"));
    return RUN_ALL_TESTS();
}
