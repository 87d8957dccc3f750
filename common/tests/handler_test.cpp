#include "boundedtable.h"
#include "busypause.h"
#include "dialogs.h"
#include "dynamicvalue.h"
#include "fakepauseclock.h"
#include "numeric.h"
#include "raster.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"

#include "qtprinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

TEST(RunHandler, StopsAtTheErrorReportsItByNameAndKeepsWhatWasDone)
{
    ScriptedDialogs dialogs;
    // The error report is itself a message box, so it needs a scripted answer; without one the
    // report would fail the test.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    Raster surface(1500, 1500);
    int reached = 0;
    runHandler([&] {
        surface.Line(0, 0, 1499, 0, Colours::Red);
        reached = 1;
        // Raises the division error, so the assignment after it is never reached and reached stays
        // at 1.
        checkedDivide(1, 0);
        reached = 2;
    });
    EXPECT_EQ(reached, 1);
    // What was drawn before the error is not rolled back; 255 is the colour code of red.
    EXPECT_EQ(surface.Point(100, 0), 255);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const ScriptedDialogs::Asked &report = dialogs.asked()[0];
    EXPECT_EQ(report.kind, ScriptedDialogs::Kind::Message);
    EXPECT_TRUE(report.text.contains(QStringLiteral("Деление на ноль")))
        << report.text.toStdString();
    EXPECT_EQ(report.style, MsgBoxStyle::Critical);
    EXPECT_EQ(report.title, QStringLiteral("Orvik6"));

    // A handler that ends normally reports nothing, so the count stays at 1.
    runHandler([] {});
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST(RunHandler, EveryErrorHasItsOwnRussianName)
{
    ScriptedDialogs dialogs;
    const RuntimeErrorKind kinds[] = {RuntimeErrorKind::TypeMismatch, RuntimeErrorKind::Overflow,
                                      RuntimeErrorKind::InvalidArgument,
                                      RuntimeErrorKind::DivisionByZero,
                                      RuntimeErrorKind::IndexOutOfRange};
    for (RuntimeErrorKind kind : kinds) {
        // One answer for each error: a missing report would leave an answer unused, and a second
        // report would find none.
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        runHandler([kind] { raiseRuntimeError(kind); });
    }
    ASSERT_EQ(dialogs.asked().size(), 5u);
    QStringList texts;
    for (const auto &asked : dialogs.asked()) {
        // Compares each text with those collected so far, so two kinds sharing a message would be
        // noticed.
        EXPECT_FALSE(texts.contains(asked.text));
        texts << asked.text;
    }
    // The indexes follow the order of kinds above, so inserting a kind there shifts these checks.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Несоответствие типа")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Переполнение")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("корень")));
    EXPECT_TRUE(texts[4].contains(QStringLiteral("Индекс")));
}

TEST(Dialogs, TitleDefaultsToTheProgramsTitleAndAnswersComeFromTheScript)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgBoxAnswer::Cancel);
    dialogs.answerInput(QStringLiteral("42"));
    // The expected 2 is MsgBoxAnswer::Cancel, as scripted; the title passed in replaces the
    // default.
    EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 2);
    EXPECT_EQ(InputBox(QStringLiteral("Введите")), QStringLiteral("42"));
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].style, 17);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Вы уверены?"));
    EXPECT_EQ(dialogs.asked()[1].kind, ScriptedDialogs::Kind::Input);
    EXPECT_EQ(dialogs.asked()[1].title, QStringLiteral("Orvik6"));
}

TEST(ScriptedDialogsTest, FailTheTestForAnUnusedAnswerOrAnUnexpectedDialog)
{
    // The braces matter: the script must be destroyed inside the macro, because its destructor
    // raises the failure being waited for.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(MsgBoxAnswer::Cancel);
        },
        "message box answer 2 was never asked for");
    // Here clear() raises the failure, and the emptied queue leaves the destructor nothing to
    // report. The macro accepts one failure, not two.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerInput(QStringLiteral("550"));
            dialogs.clear();
        },
        "input box answer \"550\" was never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerSaveFile(QStringLiteral("рисунок.png"));
        },
        "save dialog answer \"рисунок.png\" was never asked for");
    // Without an answer the save is cancelled, so the name is empty and the inner check adds no
    // failure of its own.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(askSaveFileName({QStringLiteral("Сохранить"), QStringLiteral("a.png"),
                                       QString(), QStringLiteral("png")}),
                      QString());
        },
        "unexpected save dialog titled \"Сохранить\" at a.png");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 1);
        },
        "unexpected message box titled \"Вы уверены?\": Выход?");
    // The accept-any flag covers message boxes alone; an input box still needs an answer or an
    // answerer.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.acceptAnyMessage();
            InputBox(QStringLiteral("Введите"));
        },
        "unexpected input box titled \"Orvik6\": Введите");

    // Said to accept any message box, or answering the rest itself, the script fails nothing.
    ScriptedDialogs accepting;
    accepting.acceptAnyMessage();
    EXPECT_EQ(MsgBox(QStringLiteral("Отчёт")), MsgBoxAnswer::Ok);
    {
        ScriptedDialogs random;
        // These functions are asked only once the matching queue is empty, which is the case from
        // the start here.
        random.answerRest([](const ScriptedDialogs::Asked &) { return MsgBoxAnswer::Cancel; },
                          [](const ScriptedDialogs::Asked &) { return QStringLiteral("7"); });
        EXPECT_EQ(MsgBox(QStringLiteral("Отчёт")), MsgBoxAnswer::Cancel);
        EXPECT_EQ(InputBox(QStringLiteral("Введите")), QStringLiteral("7"));
    }
}

TEST(DynamicValue, EmptyCountsAsZeroAndTablesCheckTheirBounds)
{
    DynamicValue value;
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(numeric(value) + 5, 5);
    value = 2.5;
    EXPECT_FALSE(value.isEmpty());
    // The text "550" is converted before the addition: 2.5 + 550 = 552.5.
    EXPECT_EQ(numeric(value) + numeric(QStringLiteral("550")), 552.5);

    BoundedTable<DynamicValue, 0, 90> table;
    EXPECT_TRUE(table[90].isEmpty());
    table[3] = 7;
    EXPECT_EQ(table[3].toDouble(), 7);
    // One step past each end of the range 0 to 90 throws instead of reaching a neighbouring
    // element.
    EXPECT_THROW(table[91], RuntimeError);
    EXPECT_THROW(table[-1], RuntimeError);
}

// Shows what was drawn the moment it is asked to.
class ShownBeforeThePause final : public RasterView
{
public:
    explicit ShownBeforeThePause(const FakePauseClock &clock) : m_clock(clock) {}
    void scheduleShow() override {}
    void showNow(const QRect &) override { readingsWhenShown = m_clock.readings; }
    // Starts at -1 so that a view never shown can be told from one shown before the first reading,
    // which stores 0.
    long long readingsWhenShown = -1;

private:
    // Held by reference, so the clock must outlive the view.
    const FakePauseClock &m_clock;
};

TEST(BusyPause, WaitsTheTimeOfEveryCountOnItsClockAfterShowingTheDrawing)
{
    // 200 ns a reading: each count waits exactly one reading beyond the one it starts on.
    FakePauseClock clock{std::chrono::nanoseconds(BusyPauseNanosecondsPerCount)};
    Raster surface(1500, 1500);
    ShownBeforeThePause view(clock);
    surface.setView(&view);
    surface.Line(0, 0, 1499, 0, Colours::Red);

    BusyPause(9999); // 10000 counts
    // The drawing reached the view before the pause took its first clock reading.
    EXPECT_EQ(view.readingsWhenShown, 0);
    EXPECT_EQ(clock.pauses, std::vector<double>{9999});
    // One reading to start and one for each of the 10000 counts.
    EXPECT_EQ(clock.readings, 1 + 10000);

    // A zero pause counts once; a negative one not at all.
    BusyPause(0);
    BusyPause(-5);
    EXPECT_EQ(clock.pauses, (std::vector<double>{9999, 0, -5}));
    // The zero pause adds 2 readings, a start and one count; the negative one adds only its start,
    // for 10004 in total.
    EXPECT_EQ(clock.readings, 1 + 10000 + 2 + 1);

    // A slow clock: every count still waits until its time has come.
    FakePauseClock slow{std::chrono::nanoseconds(BusyPauseNanosecondsPerCount / 4)};
    BusyPause(99);
    // Each reading now advances the clock by a quarter of a count, so 100 counts take 400 readings
    // after the first.
    EXPECT_EQ(slow.readings, 1 + 100 * 4);

    // A clock for tests that are not about the pace still hears every count asked for, and
    // holds each pause for the one count of a zero pause.
    InstantPauseClock instant;
    surface.Line(0, 1, 1499, 1, Colours::Red);
    BusyPause(99999);
    EXPECT_EQ(instant.pauses, std::vector<double>{99999});
    // The number of counts makes no difference to this clock: 99999 still costs one start and one
    // further reading.
    EXPECT_EQ(instant.readings, 1 + 1);
    EXPECT_EQ(instant.held, std::vector<std::chrono::nanoseconds>{std::chrono::milliseconds(1)});
    // The view was declared after the surface and is destroyed first, so it is detached before the
    // surface could be left pointing at it.
    surface.setView(nullptr);
}

// The pace the animations are made for: one count takes 200 ns, so the default 100000 counts of
// a frame hold it for 20 ms on every machine, and a zero pause counts once without a visible hold.
TEST(BusyPause, CountsTwoHundredNanosecondsEachOnItsClock)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *name;
        double lastCount;
        std::chrono::nanoseconds held;
    } cases[] = {
        {"Default", 99999, 20ms}, // 100000 counts
        {"Long", 999999, 200ms},  {"Zero", 0, 200ns},
        {"One", 1, 400ns},        {"Fraction", 2.5, 600ns}, // 0, 1 and 2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clock for each case, so held has a single entry. At 100 ns a reading, a count
        // spans two readings. A last count of 2.5 gives three counts, 3 * 200 = 600 ns; a last
        // count of 1 gives two, 400 ns.
        FakePauseClock clock{100ns};
        BusyPause(c.lastCount);
        ASSERT_EQ(clock.held.size(), 1u);
        EXPECT_EQ(clock.held[0], c.held);
    }
}

} // namespace
