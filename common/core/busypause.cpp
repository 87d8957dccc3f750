#include "busypause.h"

#include "beforewaiting.h"
#include "scopedreplacement.h"

namespace {

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

void BusyPause(double lastCount)
{
    // The pause is due from the moment the frame is drawn, so that putting it on the screen
    // (painting it and handing it to the display server) takes its time out of the pause instead
    // of adding it to every frame. The frame is on the screen before the count starts.
    const std::chrono::nanoseconds drawn = steadyNow();
    beforeWaiting();
    if (Pause *replacement = Replaceable<Pause>::replacement()) {
        replacement->hold(lastCount);
        return;
    }
    bool first = true;
    countPaced(lastCount, [&first, drawn] {
        if (!first)
            return steadyNow();
        first = false;
        return drawn;
    });
}
