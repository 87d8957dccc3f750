#pragma once

#include "busypause.h"

#include <chrono>
#include <vector>

// A pause clock for tests: every reading moves it on by a fixed step, so a pause takes no time
// at all, and it keeps the last count of every pause asked for.
class FakePauseClock final : public PauseClock
{
public:
    explicit FakePauseClock(std::chrono::nanoseconds step = std::chrono::milliseconds(1))
        : m_step(step), m_previous(setPauseClock(this))
    {}
    ~FakePauseClock() override { setPauseClock(m_previous); }
    FakePauseClock(const FakePauseClock &) = delete;
    FakePauseClock &operator=(const FakePauseClock &) = delete;

    void pauseStarts(double lastCount) override { pauses.push_back(lastCount); }
    std::chrono::nanoseconds now() override
    {
        ++readings;
        m_now += m_step;
        return m_now;
    }

    std::vector<double> pauses;
    long long readings = 0;

private:
    std::chrono::nanoseconds m_step;
    std::chrono::nanoseconds m_now{0};
    PauseClock *m_previous;
};
