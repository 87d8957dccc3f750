// Thousands of random and hostile inputs into every field and button of kamvel, with the dialogs
// answered as hostile: nothing may crash or hang, every failure must be reported as one of the
// run-time errors, and the windows must still work afterwards.
#include "framemenus.h"
#include "hostiletexts.h"
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "mdiframe.h"
#include "qtprinters.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <iostream>
#include <random>

namespace {

// An event is one pass of the loop, so a pass that only reopens a window counts too.
constexpr int Events = 4000;

// Walks the frame's subwindows afresh and keeps those whose inner widget is an InputDataWindow.
// The result is a snapshot: its pointers are good only until a window is closed and deleted.
QList<InputDataWindow *> inputWindows(const MdiFrame &frame)
{
    QList<InputDataWindow *> windows;
    for (QMdiSubWindow *sub : frame.area()->subWindowList())
        if (auto *window = qobject_cast<InputDataWindow *>(sub->widget()))
            windows << window;
    return windows;
}

TEST(HostileInput, KamvelSurvivesThousandsOfHostileEvents)
{
    // The fixed seed makes the number sequence repeatable. The dialog callbacks draw from this
    // same generator, so one extra box or prompt shifts every later choice.
    std::mt19937 random(20261222);
    ScriptedDialogs dialogs;
    dialogs.keepLast(1);
    ReportTally tally;
    int prompts = 0;
    dialogs.answerRest(
        [&](const ScriptedDialogs::Asked &asked) {
            // Style is a set of bits, hence the mask. Only critical boxes reach the tally, and the
            // exit question returns before being counted, or it would show up among the others.
            if (asked.style & MsgBoxStyle::Critical) {
                if (asked.text == QStringLiteral("Выход?"))
                    return MsgBoxAnswer::Cancel; // ending the program ends the test
                tally.count(asked.text);
            }
            return std::bernoulli_distribution(0.5)(random) ? MsgBoxAnswer::Ok
                                                            : MsgBoxAnswer::Cancel;
        },
        [&](const ScriptedDialogs::Asked &) {
            ++prompts;
            return hostileText(random);
        });

    MdiFrame frame;
    frame.resize(1200, 800);
    frame.show();
    frame.openInputDataWindow();

    std::uniform_int_distribution<int> action(0, 13);
    for (int event = 0; event < Events; ++event) {
        // Listed again on each pass, because the previous event may have closed and deleted a
        // window.
        QList<InputDataWindow *> windows = inputWindows(frame);
        if (windows.isEmpty()) {
            frame.openInputDataWindow();
            continue;
        }
        // A window that still holds the default pause gets a short hostile one, so the time
        // goes into hostile input rather than into waiting.
        for (InputDataWindow *window : windows) {
            QLineEdit *pause = InputDataControls(*window).цикл;
            if (pause->text() == QStringLiteral("100000"))
                pause->setText(hostileTextAtMost(random, 500));
        }
        // Both bounds of the distribution are inclusive, hence size minus one. With an empty list
        // the range would be invalid, which the check above rules out.
        InputDataWindow *w =
            windows[std::uniform_int_distribution<qsizetype>(0, windows.size() - 1)(random)];
        // Of the 14 equally likely values, 5 and 6 share a branch, as do 7 and 8, so those two
        // buttons are clicked twice as often as the third. Value 13 falls to the default branch.
        switch (action(random)) {
        case 0:
            InputDataControls(*w).min_rad->setText(hostileText(random));
            break;
        case 1:
            InputDataControls(*w).txte->setText(hostileText(random));
            break;
        case 2:
            InputDataControls(*w).txtybel->setText(hostileText(random));
            break;
        case 3:
            InputDataControls(*w).цикл->setText(hostileTextAtMost(random, 500));
            break;
        case 4:
            InputDataControls(*w).txtob->setText(hostileTextAtMost(random, 2));
            break;
        case 5:
        case 6:
            InputDataControls(*w).Графики->click();
            break;
        case 7:
        case 8:
            InputDataControls(*w).Commandrun->click();
            break;
        case 9:
            InputDataControls(*w).Optcos->click();
            break;
        // Sends up to eight characters as key presses, then Return, so the input passes through
        // the box's key handling, which setText bypasses.
        case 10: {
            QLineEdit *boxes[] = {InputDataControls(*w).min_rad, InputDataControls(*w).txte,
                                  InputDataControls(*w).txtybel};
            QLineEdit *box = boxes[std::uniform_int_distribution<int>(0, 2)(random)];
            box->setFocus();
            for (QChar c : hostileText(random).left(8)) {
                // The key code is 0 and the character travels only as the event's text. sendEvent
                // delivers before returning, so an event on the stack is enough.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(box, &press);
            }
            QTest::keyClick(box, Qt::Key_Return);
            break;
        }
        case 11: {
            const FrameMenus menus(frame);
            QAction *items[] = {menus.mnuНовый, menus.mnuПечать, menus.mnuВыход,
                                menus.frmО_программе};
            items[std::uniform_int_distribution<int>(0, 3)(random)]->trigger();
            break;
        }
        case 12:
            // Keeps the number of windows bounded: with three open the item is triggered, with
            // four it is not.
            if (windows.size() < 4)
                FrameMenus(frame).FRmИсходные_Данные->trigger();
            break;
        default: {
            const auto subs = frame.area()->subWindowList();
            // Counts all subwindows, not just input windows. With three open one may close, with
            // two none does.
            if (subs.size() > 2)
                subs[std::uniform_int_distribution<qsizetype>(0, subs.size() - 1)(random)]->close();
            // Deferred deletions normally wait for the event loop, which this loop does not return
            // to, so they are carried out here. Pointers in windows may dangle afterwards.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        }
    }

    std::cout << "kamvel: " << Events << " events, " << prompts << " prompts answered, "
              << tally.summary() << std::endl;
    EXPECT_EQ(tally.others(), 0);
    // Without at least one reported error the run would have proved nothing about error handling.
    EXPECT_GT(tally.errors(), 0);
    EXPECT_TRUE(frame.isVisible());

    // Still usable: a window with the defaults draws its diagrams without any report.
    InputDataWindow *fresh = frame.openInputDataWindow();
    const InputDataControls controls(*fresh);
    controls.цикл->setText(QStringLiteral("0"));
    // Drops the record of the hostile phase, so that the check for no boxes below covers only the
    // fresh window.
    dialogs.clear();
    dialogs.answerRest({}, {});
    controls.Графики->click();
    EXPECT_EQ(fresh->analysis().largestLift(), 500);
    // Clicking a disabled button does nothing, so without this check the next click could pass
    // without running anything.
    EXPECT_TRUE(controls.Commandrun->isEnabled());
    controls.Commandrun->click();
    EXPECT_TRUE(dialogs.asked().empty());
    // A silent run is not enough: this pixel shows that something was really drawn.
    EXPECT_EQ(controls.График->canvas().Point(2000, 1350), 0xFF0000);
}

} // namespace
