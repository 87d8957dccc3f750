#include "busypause.h"
#include "fakepauseclock.h"
#include "raster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Shows what was drawn the moment it is asked to.
class ShownBeforeThePause final : public RasterView
{
public:
    explicit ShownBeforeThePause(const FakePauseClock &clock) : m_clock(clock) {}
    void scheduleShow() override {}
    void showNow(const QRect &) override { readingsWhenShown = m_clock.readings; }
    long long readingsWhenShown = -1;

private:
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
    EXPECT_EQ(view.readingsWhenShown, 0);
    EXPECT_EQ(clock.pauses, std::vector<double>{9999});
    EXPECT_EQ(clock.readings, 1 + 10000);

    // A zero pause counts once; a negative one not at all.
    BusyPause(0);
    BusyPause(-5);
    EXPECT_EQ(clock.pauses, (std::vector<double>{9999, 0, -5}));
    EXPECT_EQ(clock.readings, 1 + 10000 + 2 + 1);

    // A slow clock: every count still waits until its time has come.
    FakePauseClock slow{std::chrono::nanoseconds(BusyPauseNanosecondsPerCount / 4)};
    BusyPause(99);
    EXPECT_EQ(slow.readings, 1 + 100 * 4);

    // A clock for tests that are not about the pace still hears every count asked for, and
    // holds each pause for the one count of a zero pause.
    InstantPauseClock instant;
    surface.Line(0, 1, 1499, 1, Colours::Red);
    BusyPause(99999);
    EXPECT_EQ(instant.pauses, std::vector<double>{99999});
    EXPECT_EQ(instant.readings, 1 + 1);
    EXPECT_EQ(instant.held, std::vector<std::chrono::nanoseconds>{std::chrono::milliseconds(1)});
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
        FakePauseClock clock{100ns};
        BusyPause(c.lastCount);
        ASSERT_EQ(clock.held.size(), 1u);
        EXPECT_EQ(clock.held[0], c.held);
    }
}

// The real pause on a clock that the test moves: every reading moves it on by 50 ns, and putting
// the frame on the screen moves it on by 5 ms, as a slow upload to the display server would.
class SteppedPauseClock final : public PauseClock
{
public:
    std::chrono::nanoseconds now() override { return m_now += Step; }
    std::chrono::nanoseconds time() const { return m_now; }
    void advance(std::chrono::nanoseconds by) { m_now += by; }

    static constexpr std::chrono::nanoseconds Step{50};

private:
    std::chrono::nanoseconds m_now{0};
    ScopedReplacement<PauseClock> m_installed{*this};
};

class SlowUpload final : public RasterView
{
public:
    explicit SlowUpload(SteppedPauseClock &clock) : m_clock(clock) {}
    void scheduleShow() override {}
    void showNow(const QRect &) override
    {
        m_clock.advance(std::chrono::milliseconds(5));
        shownAt = m_clock.time();
    }
    std::chrono::nanoseconds shownAt{-1};

private:
    SteppedPauseClock &m_clock;
};

// The pause is due from the moment its frame is drawn: a frame whose upload takes 5 ms of a
// 20 ms pause is held 15 ms more, not 20. The clock moves only when it is read or the frame is
// shown, so the outcome does not depend on the machine's speed or load.
TEST(BusyPause, ItsDeadlineRunsFromTheDrawingNotFromTheUpload)
{
    using namespace std::chrono_literals;
    SteppedPauseClock clock;
    Raster surface(1500, 1500);
    SlowUpload view(clock);
    surface.setView(&view);
    surface.Line(0, 0, 1499, 0, Colours::Red);

    BusyPause(99999); // 100000 counts: 20 ms
    surface.setView(nullptr);

    ASSERT_GE(view.shownAt, 5ms); // shown before the count
    const std::chrono::nanoseconds heldAfterShowing = clock.time() - view.shownAt;
    EXPECT_GE(heldAfterShowing, 15ms);
    EXPECT_LE(heldAfterShowing, 15ms + SteppedPauseClock::Step);
}

} // namespace
