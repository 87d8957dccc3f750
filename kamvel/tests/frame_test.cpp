/*
 * Drives the program's frame window and its input-data windows as a user would, through menu
 * actions, clicks, keys and edits, and checks what shows up in boxes, windows and pictures.
 * Message and input boxes are answered by ScriptedDialogs: a test queues its answers first,
 * triggers the action, then reads what was asked. One fixture opens a window inside a frame, the
 * other uses an input-data window on its own, and the tests after them check the program's start
 * and the Russian texts. Windows are deleted through posted events, so tests of closing send those
 * events before they count what is left.
 */
#include "drawingsurface.h"
#include "framemenus.h"
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "kamvelstartup.h"
#include "latecontextmenufilter.h"
#include "mdiframe.h"
#include "qtprinters.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"
#include "surfaceexport.h"
#include "twipsmapper.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Texts are taken as stored, in menu order: the & of an access key stays in, and a separator gives
// an empty string.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

// The frame is declared after dialogs and so is destroyed before it, which keeps the scripted
// answers in place while windows close.
class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame->show();
        // The frame's MDI area holds this window; first only points at it and dangles once the
        // window has been closed and its deferred deletion has run.
        first = frame->openInputDataWindow();
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<MdiFrame> frame = std::make_unique<MdiFrame>();
    InputDataWindow *first = nullptr;
};

TEST_F(FrameTest, MenusInOrderWithTheirAccessKeys)
{
    EXPECT_EQ(frame->objectName(), QStringLiteral("frmMDI"));
    EXPECT_EQ(
        frame->windowTitle(),
        QStringLiteral("Лабораторная работа \"Кинематический анализ кулачкового механизма\""));
    EXPECT_EQ(captions(frame->menuBar()->actions()), (QStringList{"&Файл", "&Данные", "&Помощь"}));
    EXPECT_EQ(captions(FrameMenus(*frame).mnuФайл->actions()),
              (QStringList{"&Новый", "&Печать", "&Выход"}));
    EXPECT_EQ(captions(FrameMenus(*frame).frmДанные->actions()), QStringList{"&Исходные Данные"});
    EXPECT_EQ(captions(FrameMenus(*frame).mnuПомощь->actions()), QStringList{"&О программе"});
    const QImage icon = frame->windowIcon().pixmap(32, 32).toImage();
    int drawn = 0;
    // Counts the pixels that are not fully transparent; the comparison adds 1 for each. An icon
    // that failed to load would give 0, or no pixels to visit at all.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 100); // the cam and follower, not an empty square
    // Equal cache keys mean that both windows share one icon; a second icon with the same drawing
    // would have a key of its own.
    EXPECT_EQ(first->windowIcon().cacheKey(), frame->windowIcon().cacheKey());

    // Stops the test here if there is no child, since first() must not be called on an empty list.
    ASSERT_EQ(frame->area()->subWindowList().size(), 1);
    QMdiSubWindow *child = frame->area()->subWindowList().first();
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->widget(), first);
    EXPECT_EQ(first->objectName(), QStringLiteral("FRmИсходные_Данные"));
}

TEST_F(FrameTest, NewAndPrintOnlyShowTheirBoxes)
{
    // One answer for each of the two items triggered below; they have to be queued before the
    // trigger, because the box is answered while the handler runs.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    FrameMenus(*frame).mnuНовый->trigger();
    FrameMenus(*frame).mnuПечать->trigger();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Невозможно загрузить новую программу"));
    EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("Невозможно невозможно подключить принтер"));
    for (const auto &asked : dialogs.asked()) {
        EXPECT_EQ(asked.style, 64);
        EXPECT_EQ(asked.title, QStringLiteral("Предупреждение"));
    }
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
    EXPECT_TRUE(frame->isVisible());
}

// A menu item's handler holds the program as a control's does: a right click on a picture made
// while the box of "Новый" held the program for 5.6 s opens no menu after it; the next one does.
TEST_F(FrameTest, RightClickMadeWhileAMenuItemHeldTheProgramOpensNoMenuAfterIt)
{
    // Program time stands still unless the test moves it, so the length of the hold is exact and
    // the test does not wait for it.
    struct ProgramClock final : LateContextMenuFilter::Clock
    {
        std::int64_t milliseconds() override { return time; }
        std::int64_t time = 100000;
    } program;
    ScopedReplacement<LateContextMenuFilter::Clock> clock{program};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    DrawingSurface *picture = InputDataControls(*first).График;
    // Makes a right click stamped with the given window-system time and tells whether the menu was
    // open between press and release. The menu is hidden again before returning, so that a menu
    // left over from one call cannot count as opened in the next.
    const auto rightPressAt = [&](unsigned long userTime) {
        QTest::lastMouseTimestamp = userTime;
        const QPoint at = picture->mapTo(frame.get(), QPoint(40, 40));
        QTest::mousePress(frame->windowHandle(), Qt::RightButton, {}, at);
        QMenu *menu = SurfaceExport::of(picture)->menu();
        const bool opened = menu->isVisible();
        QTest::mouseRelease(frame->windowHandle(), Qt::RightButton, {}, at);
        menu->hide();
        return opened;
    };
    // The answer is given while the menu item's handler is still running, so moving the clock here
    // makes the box appear to have held the program for 5600 ms.
    dialogs.answerRest(
        [&](const ScriptedDialogs::Asked &) {
            program.time += 5600;
            return MsgBoxAnswer::Ok;
        },
        {});

    FrameMenus(*frame).mnuНовый->trigger(); // as the accessibility interface chooses it
    // The program's clock has gone from 100000 to 105600, while the click carries the first user
    // time, 1000. The two clocks have unrelated origins, so lateness can show only in how they
    // advance relative to each other.
    EXPECT_FALSE(rightPressAt(1000)) << "a click made while the box held the program opened it";
    program.time += 700;
    // Since the refused click the program's clock has advanced 700 ms and the user time 710 ms
    // (1000 to 1710). The two now keep step to within 10 ms, so this click does not count as made
    // during the hold.
    EXPECT_TRUE(rightPressAt(1000 + 700 + 10)) << "a timely click after the box opened no menu";
    ASSERT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(FrameTest, ExitWithCancelKeepsEverythingAndWithOkEnds)
{
    // Counts the signal from before the first attempt, so the same spy shows 0 after Cancel and
    // exactly 1 after Ok.
    QSignalSpy ended(frame.get(), &MdiFrame::exitConfirmed);
    InputDataControls(*first).txtybel->setText(QStringLiteral("300"));
    dialogs.answerMessage(MsgBoxAnswer::Cancel);
    FrameMenus(*frame).mnuВыход->trigger();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Выход?"));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Вы уверены?"));
    EXPECT_EQ(dialogs.asked()[0].style, 17);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
    EXPECT_EQ(InputDataControls(*first).txtybel->text(), QStringLiteral("300"));

    dialogs.answerMessage(MsgBoxAnswer::Ok);
    FrameMenus(*frame).mnuВыход->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frame->isVisible());
    // Deferred deletions wait for an event loop, which the test does not run, so they are
    // delivered by hand. From here on first must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());
}

TEST_F(FrameTest, InputDataWindowsAreIndependent)
{
    FrameMenus(*frame).FRmИсходные_Данные->trigger();
    ASSERT_EQ(frame->area()->subWindowList().size(), 2);
    // The newly opened window is found as the active one. The cast gives null for a widget of
    // another type, which the next check catches before second is used.
    auto *second = qobject_cast<InputDataWindow *>(frame->area()->activeSubWindow()->widget());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(frame->area()->activeSubWindow()->isMaximized());

    // Taken before the second window computes anything. It serves twice below: the first picture
    // must still equal it, and the second must differ from it.
    const QImage untouched = InputDataControls(*first).График->canvas().image();
    InputDataControls(*second).txtybel->setText(QStringLiteral("700"));
    InputDataControls(*second).Графики->click();
    EXPECT_EQ(second->analysis().largestLift(), 700);
    EXPECT_EQ(first->analysis().largestLift(), 0);
    EXPECT_FALSE(first->analysis().diagramsComputed());
    EXPECT_FALSE(InputDataControls(*first).Commandrun->isEnabled());
    EXPECT_EQ(InputDataControls(*first).txtybel->text(), QStringLiteral("500"));
    EXPECT_EQ(InputDataControls(*first).График->canvas().image(), untouched);
    EXPECT_NE(InputDataControls(*second).График->canvas().image(), untouched);
}

TEST_F(FrameTest, AnInputDataWindowOpensMaximizedAndRestoresToItsDesignedPlace)
{
    QMdiSubWindow *window = frame->area()->activeSubWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->windowTitle().isEmpty());
    // While maximized, the subwindow has the size of the area, so its designed place can be read
    // only after restoring it. The expected rectangle goes through twipsRect and is thus compared
    // in the same units as geometry().
    window->showNormal();
    EXPECT_EQ(window->geometry(), twipsRect(60, 960, 8880, 7875));
}

TEST_F(FrameTest, ManyWindowsOpenAndCloseWithoutLeavingAnyBehind)
{
    for (int round = 0; round < 30; ++round) {
        FrameMenus(*frame).FRmИсходные_Данные->trigger();
        FrameMenus(*frame).frmО_программе->trigger();
    }
    // Each of the 30 rounds opens two subwindows, an input-data window and the one of the about
    // item, and SetUp had opened one: 30 · 2 + 1 = 61.
    EXPECT_EQ(frame->area()->subWindowList().size(), 61);
    frame->area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());
    // findChildren searches the whole tree under the frame, so it would also find a window or
    // picture that outlived its subwindow but still has a parent there.
    EXPECT_TRUE(frame->findChildren<InputDataWindow *>().isEmpty());
    EXPECT_TRUE(frame->findChildren<DrawingSurface *>().isEmpty());
}

// The input-data window without a frame, and not shown by the fixture; a test that needs keyboard
// focus shows it itself. The controls refer to the window, so they must be declared after it.
class InputWindowTest : public testing::Test
{
protected:
    ScriptedDialogs dialogs;
    InputDataWindow window;
    InputDataControls controls{window};
};

TEST_F(InputWindowTest, CosineIsRefusedAndSineStaysSelected)
{
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    // A click on a radio button selects it by itself, so the checks at the end show that the
    // refusal also puts the selection back to the sine.
    controls.Optcos->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              QStringLiteral("Программа работает только с синусоидой y=Sin(x)"));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("y=cos(x)"));
    EXPECT_EQ(dialogs.asked()[0].style, 0);
    EXPECT_TRUE(controls.OptSin->isChecked());
    EXPECT_FALSE(controls.Optcos->isChecked());
}

TEST_F(InputWindowTest, EditsMoveTheDefaultButtonAndTheOffsetEnablesTheRunOnlyAfterGraphs)
{
    controls.txte->setText(QStringLiteral("10"));
    EXPECT_EQ(controls.defaultButton(), controls.Commandrun);
    EXPECT_FALSE(controls.Commandrun->isEnabled());
    controls.min_rad->setText(QStringLiteral("600"));
    EXPECT_EQ(controls.defaultButton(), controls.Графики);
    controls.txte->setText(QStringLiteral("20"));
    // The last edit decides: the offset edit just above had made Commandrun the default, and this
    // one hands it back to Графики.
    controls.txtybel->setText(QStringLiteral("400"));
    EXPECT_EQ(controls.defaultButton(), controls.Графики);

    controls.Графики->click();
    controls.Commandrun->setEnabled(false); // as a run leaves it
    // The text differs from the 20 entered above, so this is a real edit. With the graphs pressed
    // it enables the run again, which the same kind of edit at the top of the test did not.
    controls.txte->setText(QStringLiteral("0"));
    EXPECT_TRUE(controls.Commandrun->isEnabled());
}

TEST_F(InputWindowTest, EnterPressesTheDefaultButton)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    controls.txtybel->setFocus();
    QTest::keyClick(controls.txtybel, Qt::Key_Return); // no default button yet: nothing happens
    EXPECT_FALSE(window.analysis().diagramsComputed());

    // This edit makes Графики the default button, so the same key in the same box now computes the
    // graphs with 450.
    controls.txtybel->setText(QStringLiteral("450"));
    QTest::keyClick(controls.txtybel, Qt::Key_Return);
    EXPECT_TRUE(window.analysis().diagramsComputed());
    EXPECT_EQ(window.analysis().largestLift(), 450);

    // The focused button takes Enter itself.
    controls.txte->setText(QStringLiteral("5")); // Commandrun becomes the default
    controls.Графики->setFocus();
    controls.txtybel->setText(QStringLiteral("300"));
    // Makes Commandrun the default again after the edit of txtybel gave that to Графики. Otherwise
    // Enter would reach Графики either way, and the test could not tell the focused button from
    // the default one.
    controls.txte->setText(QStringLiteral("6"));
    QTest::keyClick(controls.Графики, Qt::Key_Return);
    EXPECT_EQ(window.analysis().largestLift(), 300);
}

TEST_F(InputWindowTest, ControlsCarryAccessibleNames)
{
    EXPECT_EQ(controls.min_rad->accessibleName(), QStringLiteral("Минимальный радиус кулачка"));
    EXPECT_EQ(controls.txte->accessibleName(), QStringLiteral("Дезаксиал"));
    EXPECT_EQ(controls.цикл->accessibleName(), QStringLiteral("цикл"));
    EXPECT_EQ(controls.txtob->accessibleName(), QStringLiteral("обороты"));
    EXPECT_EQ(controls.txtybel->accessibleName(), QStringLiteral("увеличение"));
    EXPECT_EQ(controls.Commandrun->accessibleName(), QStringLiteral("Запустить маховик"));
    EXPECT_EQ(controls.Label1->accessibleName(), QStringLiteral("Лабораторная работа №6"));
    EXPECT_EQ(controls.График->accessibleName(), QStringLiteral("График"));
    EXPECT_EQ(controls.Маховик->accessibleName(), QStringLiteral("Маховик"));
}

// The start the program makes in its main: whatever title dialogs had before, the offset prompt,
// which has no title of its own, shows "Orvik6".
TEST(KamvelStart, ShowsTheFrameWithOneInputDataWindowAndGivesDialogsTheProgramsTitle)
{
    // A title other than the expected one, so that the check after the start proves that
    // startKamvel replaces it.
    setProgramTitle(QStringLiteral("kamvel"));
    const std::unique_ptr<MdiFrame> frame = startKamvel(*qApp);
    EXPECT_EQ(programTitle(), QStringLiteral("Orvik6"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.camlab.kamvel"));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState().testFlag(Qt::WindowMaximized));
    ASSERT_EQ(frame->area()->subWindowList().size(), 1);
    EXPECT_TRUE(frame->area()->subWindowList().first()->isMaximized());
    const QList<InputDataWindow *> windows = frame->findChildren<InputDataWindow *>();
    ASSERT_EQ(windows.size(), 1);

    ScriptedDialogs dialogs;
    // With the offset box emptied, the graphs button asks for the offset. The prompt takes this
    // answer and is recorded in asked() along with the message boxes.
    dialogs.answerInput(QStringLiteral("0"));
    const InputDataControls controls(*windows.first());
    controls.txte->clear();
    controls.Графики->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Ничего не введено.Введите дезаксиал!!!"));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Orvik6"));
}

TEST(RussianToolkitTexts, DialogButtonsAndContextMenusAreRussian)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QLineEdit box(QStringLiteral("550"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QStringList texts =
        captions(menu->actions()).filter(QRegularExpression(QStringLiteral("\\w")));
    // Without this check an empty list would pass, as the loop below would have nothing to look
    // at.
    ASSERT_FALSE(texts.isEmpty());
    // One Cyrillic letter is enough for each text, since a translated item can still carry a
    // shortcut in Latin letters.
    for (const QString &text : texts)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))))
            << text.toStdString();
}

} // namespace
