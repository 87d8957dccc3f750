#pragma once

#include "busypause.h"
#include "scopedreplacement.h"

#include <chrono>
#include <vector>

// A pause for tests, counted on a clock of its own: every reading moves the clock on by a fixed
// step, so a pause takes no time at all. It keeps the last count of every pause asked for, and
// how long each pause held on this clock, from its first reading to its last. It stands in for
// the program's pause while it lives.
class FakePauseClock : public Pause
{
public:
    explicit FakePauseClock(std::chrono::nanoseconds step = std::chrono::milliseconds(1))
        : m_step(step)
    {}
    FakePauseClock(const FakePauseClock &) = delete;
    FakePauseClock &operator=(const FakePauseClock &) = delete;

    void hold(double lastCount) override
    {
        pauses.push_back(lastCount);
        held.emplace_back(0);
        const std::chrono::nanoseconds start = m_now + m_step;
        countPaced(countToRun(lastCount), [this, start] {
            ++readings;
            m_now += m_step;
            held.back() = m_now - start;
            return m_now;
        });
    }

    std::vector<double> pauses;
    std::vector<std::chrono::nanoseconds> held;
    long long readings = 0;

protected:
    // The last count the pause runs to: the count asked for.
    virtual double countToRun(double lastCount) const { return lastCount; }

private:
    std::chrono::nanoseconds m_step;
    std::chrono::nanoseconds m_now{0};
    ScopedReplacement<Pause> m_installed{*this};
};

// The same for tests that are about something other than the pace: it still records the count
// of every pause asked for, but holds each pause for a single count, as a pause of 0 is held, so
// that thousands of frames cost no counting.
class InstantPauseClock final : public FakePauseClock
{
protected:
    double countToRun(double) const override { return 0; }
};
