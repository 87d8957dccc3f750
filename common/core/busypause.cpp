#include "busypause.h"

#include "beforewaiting.h"
#include "scopedreplacement.h"

namespace {

class SteadyPauseClock final : public PauseClock
{
public:
    std::chrono::nanoseconds now() override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

} // namespace

void BusyPause(double lastCount)
{
    static SteadyPauseClock steady;
    PauseClock &clock = Replaceable<PauseClock>::orDefault(steady);
    // The pause is due from the moment the frame is drawn, so that putting it on the screen
    // (painting it and handing it to the display server) takes its time out of the pause instead
    // of adding it to every frame. The frame is on the screen before the count starts.
    const std::chrono::nanoseconds drawn = clock.now();
    beforeWaiting();
    if (Pause *replacement = Replaceable<Pause>::replacement()) {
        replacement->hold(lastCount);
        return;
    }
    bool first = true;
    countPaced(lastCount, [&first, &clock, drawn] {
        if (!first)
            return clock.now();
        first = false;
        return drawn;
    });
}
