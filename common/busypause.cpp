/*
 * Spins on a steady clock until the counts from 0 to lastCount have passed, after
 * DrawingSurface::flushAll has run.
 */
#include "busypause.h"

#include "drawingsurface.h"

#include <chrono>

void BusyPause(double lastCount)
{
    DrawingSurface::flushAll();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    volatile double counter = 0;
    long long counted = 0;
    for (double count = 0; count <= lastCount; count += 1) {
        counter = count;
        ++counted;
        // Due times run from start, so a late count is caught up later: lastCount 4 makes five
        // counts, the last due at 1000 ns.
        const Clock::time_point due =
            start + std::chrono::nanoseconds(counted * BusyPauseNanosecondsPerCount);
        while (Clock::now() < due) {
        }
    }
    (void)counter;
}
