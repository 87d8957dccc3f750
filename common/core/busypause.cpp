#include "busypause.h"

#include "raster.h"

namespace {

class SteadyPauseClock final : public PauseClock
{
public:
    std::chrono::nanoseconds now() override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

PauseClock *&installedClock()
{
    static PauseClock *clock = nullptr;
    return clock;
}

PauseClock &pauseClock()
{
    static SteadyPauseClock steady;
    PauseClock *installed = installedClock();
    return installed ? *installed : steady;
}

} // namespace

PauseClock *setPauseClock(PauseClock *clock)
{
    PauseClock *previous = installedClock();
    installedClock() = clock;
    return previous;
}

void BusyPause(double lastCount)
{
    Raster::flushAll();
    PauseClock &clock = pauseClock();
    clock.pauseStarts(lastCount);
    lastCount = clock.lastCountToRun(lastCount);
    const std::chrono::nanoseconds start = clock.now();
    volatile double counter = 0;
    long long counted = 0;
    for (double count = 0; count <= lastCount; count += 1) {
        counter = count;
        ++counted;
        const std::chrono::nanoseconds due =
            start + std::chrono::nanoseconds(counted * BusyPauseNanosecondsPerCount);
        while (clock.now() < due) {
        }
    }
    (void)counter;
}
