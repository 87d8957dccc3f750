#pragma once

#include "busypause.h"

#include <chrono>
#include <vector>

// A pause clock for tests: every reading moves it on by a fixed step, so a pause takes no time
// at all. It keeps the last count of every pause asked for, and how long each pause held on this
// clock, from its first reading to its last.
class FakePauseClock : public PauseClock
{
public:
    explicit FakePauseClock(std::chrono::nanoseconds step = std::chrono::milliseconds(1))
        : m_step(step), m_previous(setPauseClock(this))
    {}
    ~FakePauseClock() override { setPauseClock(m_previous); }
    FakePauseClock(const FakePauseClock &) = delete;
    FakePauseClock &operator=(const FakePauseClock &) = delete;

    void pauseStarts(double lastCount) override
    {
        pauses.push_back(lastCount);
        held.emplace_back(0);
        m_pauseStarted = false;
    }
    std::chrono::nanoseconds now() override
    {
        ++readings;
        m_now += m_step;
        if (!held.empty()) {
            if (!m_pauseStarted)
                m_pauseStart = m_now;
            m_pauseStarted = true;
            held.back() = m_now - m_pauseStart;
        }
        return m_now;
    }

    std::vector<double> pauses;
    std::vector<std::chrono::nanoseconds> held;
    long long readings = 0;

private:
    std::chrono::nanoseconds m_step;
    std::chrono::nanoseconds m_now{0};
    std::chrono::nanoseconds m_pauseStart{0};
    bool m_pauseStarted = false;
    PauseClock *m_previous;
};

// The same for tests that are about something other than the pace: it still records the count
// of every pause asked for, but holds each pause for a single count, so that thousands of frames
// cost no counting.
class InstantPauseClock final : public FakePauseClock
{
public:
    double lastCountToRun(double) override { return 0; }
};
