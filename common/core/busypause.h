#pragma once

#include <chrono>

// Where the busy pause reads the time, so that a test can run it on a clock of its own.
class PauseClock
{
public:
    virtual ~PauseClock() = default;
    // Told of every pause as it starts, with the last count asked for.
    virtual void pauseStarts(double lastCount) { (void)lastCount; }
    // The last count the pause then runs to. A clock of the program's own runs the count asked
    // for; a test that is about something other than the pace may hold every pause for a single
    // count, as a pause of 0 is held.
    virtual double lastCountToRun(double lastCount) { return lastCount; }
    virtual std::chrono::nanoseconds now() = 0;
};

// Installs a clock (nullptr brings back the steady clock); returns the one it replaces.
PauseClock *setPauseClock(PauseClock *clock);

// The pause of the animations: a counter runs from 0 up to lastCount in steps of 1 on the calling
// thread, with no timer and no sleep, so nothing else is handled meanwhile. Every count takes the
// same time on every machine, measured against the pause clock. Everything drawn so far is put
// on the screen before counting starts.
void BusyPause(double lastCount);

// The time one count of BusyPause takes.
inline constexpr long long BusyPauseNanosecondsPerCount = 200;
