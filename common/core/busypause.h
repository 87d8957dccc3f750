#pragma once

#include <chrono>

// The time one count of BusyPause takes.
inline constexpr long long BusyPauseNanosecondsPerCount = 200;

// Counts from 0 up to lastCount in steps of 1 on the calling thread, with no timer and no sleep,
// so nothing else is handled meanwhile. Each count waits until its due time on the clock (a
// callable returning std::chrono::nanoseconds), BusyPauseNanosecondsPerCount after the one
// before, measured from the first reading: every count takes the same time on every machine.
template<typename Clock> void countPaced(double lastCount, Clock &&now)
{
    const std::chrono::nanoseconds start = now();
    volatile double counter = 0;
    long long counted = 0;
    for (double count = 0; count <= lastCount; count += 1) {
        counter = count;
        ++counted;
        const std::chrono::nanoseconds due =
            start + std::chrono::nanoseconds(counted * BusyPauseNanosecondsPerCount);
        while (now() < due) {
        }
    }
    (void)counter;
}

// How the program holds a pause: it counts against the steady clock. Tests put a pause of their
// own in its place with ScopedReplacement<Pause>.
class Pause
{
public:
    virtual ~Pause() = default;
    virtual void hold(double lastCount) = 0;
};

// The clock the pause counts on: the steady clock, unless a test puts a clock of its own in its
// place with ScopedReplacement<PauseClock> to see when the pause's due times fall.
class PauseClock
{
public:
    virtual ~PauseClock() = default;
    virtual std::chrono::nanoseconds now() = 0;
};

// The pause of the animations: everything drawn so far is put on the screen, then the count runs
// from 0 up to lastCount as countPaced does, on the pause's clock, with its due times measured
// from the moment of the call: the time it takes to put the drawing on the screen is part of the
// pause. A replacement Pause is held after the drawing is on the screen.
void BusyPause(double lastCount);
