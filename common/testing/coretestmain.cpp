#include <QGuiApplication>

#include <gtest/gtest.h>

#include "dialogs.h"

// Tests of the core and of the models: no widgets, an application of the GUI layer only for the
// palette and the fonts.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setProgramTitle(QStringLiteral("Orvik6"));
    return RUN_ALL_TESTS();
}
