#include "busypause.h"

#include "beforewaiting.h"
#include "scopedreplacement.h"

namespace {

class SteadyPause final : public Pause
{
public:
    void hold(double lastCount) override
    {
        countPaced(lastCount, [] { return std::chrono::steady_clock::now().time_since_epoch(); });
    }
};

} // namespace

void BusyPause(double lastCount)
{
    beforeWaiting();
    static SteadyPause steady;
    Replaceable<Pause>::orDefault(steady).hold(lastCount);
}
