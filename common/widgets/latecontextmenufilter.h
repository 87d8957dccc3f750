#pragma once

#include <QObject>

#include <cstdint>

// Drops the context menus of clicks made while a handler held the program. A run keeps the
// event loop waiting for seconds; the right click a student makes meanwhile stays queued and
// would otherwise open a menu when the run ends, long after the student stopped expecting one.
//
// Input events carry the window system's time of the user's action. How long after that time an
// event is dispatched stays steady while the program listens; an event dispatched much later
// than its peers was made while the program was busy, and a context menu it brings is dropped.
// Until an input event has shown that delay (a run started through the accessibility interface
// comes before any), the filter goes by the holds themselves: every handler runs in a
// HandlerHold, and input dispatched right after a handler held the program is what was queued
// while it held.
class LateContextMenuFilter : public QObject
{
public:
    // Marks a handler's run, from construction to destruction. It held the program for as long
    // as no window-system event was dispatched meanwhile (a message box's loop dispatches them).
    class HandlerHold
    {
    public:
        HandlerHold();
        ~HandlerHold();
        HandlerHold(const HandlerHold &) = delete;
        HandlerHold &operator=(const HandlerHold &) = delete;

    private:
        std::int64_t m_started;
    };

    // Lateness beyond the steady delay that marks an event as made while busy.
    static constexpr std::int64_t LateAfterMs = 250;
    // A jump this large is a clock wrap-around or a change of clock, not a handler.
    static constexpr std::int64_t RestartAfterMs = 60 * 60 * 1000;

    // Filters the application's events from now on; installing again does nothing.
    static void install();

    // The clock against which the events' times are set: the steady clock, or one a test puts in
    // its place with ScopedReplacement<LateContextMenuFilter::Clock>.
    class Clock
    {
    public:
        virtual ~Clock() = default;
        virtual std::int64_t milliseconds() = 0;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LateContextMenuFilter(QObject *parent);
    void judge(std::uint64_t timestamp);
    void held(std::int64_t from, std::int64_t until);
    // The time on the clock in place. What was learnt against another clock means nothing
    // against this one, so it is forgotten once the clock was exchanged.
    std::int64_t now();

    bool m_hasSteadyDelay = false;
    std::int64_t m_steadyDelay = 0;
    bool m_lastInputLate = false;
    // When the last window-system event was dispatched, and when the last hold ended.
    std::int64_t m_lastDispatch = 0;
    bool m_hasHold = false;
    std::int64_t m_heldUntil = 0;
    std::uint64_t m_clockExchanges = 0;
};
