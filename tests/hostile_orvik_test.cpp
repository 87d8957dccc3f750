// Thousands of random and hostile inputs into orvik's fields and buttons: nothing may crash,
// every failure must be reported as one of the run-time errors, and the window must still draw
// its graphs afterwards.
#include "drawingsurface.h"
#include "fakepauseclock.h"
#include "hostiletexts.h"
#include "pointinputwindow.h"
#include "qtprinters.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <iostream>
#include <random>

namespace {

constexpr int Events = 6000;

TEST(HostileInput, OrvikSurvivesThousandsOfHostileEvents)
{
    std::mt19937 random(1222);
    ScriptedDialogs dialogs;
    dialogs.keepLast(1);
    ReportTally tally;
    dialogs.answerRest(
        [&](const ScriptedDialogs::Asked &asked) {
            tally.count(asked.text);
            return MsgBoxAnswer::Ok;
        },
        [&](const ScriptedDialogs::Asked &) {
            tally.countOther();
            return QString();
        });

    InstantPauseClock pauseClock; // the flywheel's pauses take no time
    PointInputWindow window;
    window.show();
    QList<QLineEdit *> fields;
    for (int k = 1; k <= 10; ++k)
        fields << window.findChild<QLineEdit *>(QStringLiteral("y%1").arg(k));
    QList<QPushButton *> buttons;
    for (const char *name : {"График1", "График2", "График3", "Command3", "Command2"})
        buttons << window.findChild<QPushButton *>(QString::fromUtf8(name));
    ASSERT_FALSE(fields.contains(nullptr));
    ASSERT_FALSE(buttons.contains(nullptr));

    int flywheelRuns = 0;
    std::uniform_int_distribution<int> action(0, 99);
    for (int event = 0; event < Events; ++event) {
        const int a = action(random);
        if (a < 55) {
            fields[std::uniform_int_distribution<qsizetype>(0, 9)(random)]->setText(
                hostileText(random));
        } else if (a < 99) {
            buttons[std::uniform_int_distribution<qsizetype>(0, 3)(random)]->click();
        } else {
            buttons[4]->click(); // the flywheel: 599 frames, so now and then only
            ++flywheelRuns;
        }
    }

    std::cout << "orvik: " << Events << " events (" << flywheelRuns << " flywheel runs), "
              << tally.summary() << std::endl;
    EXPECT_EQ(tally.others(), 0);
    EXPECT_GT(tally.errors(), 0);

    // Still usable: the default ordinates draw graph #1 without a report.
    const char *defaults[] = {"20", "30", "60", "75", "80", "90", "85", "70", "30", "10"};
    for (int k = 0; k < 10; ++k)
        fields[k]->setText(QString::fromUtf8(defaults[k]));
    dialogs.clear();
    dialogs.answerRest({}, {});
    buttons[0]->click();
    buttons[1]->click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(window.analysis().graph1Heights()[6], 2700);
    EXPECT_EQ(window.analysis().graph2Heights()[4], 1687);
    auto *graph = window.findChild<DrawingSurface *>(QStringLiteral("График"));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->canvas().Point(400 + 400 * 6, 2900 - 2700), 0xFF0000);
}

} // namespace
