#pragma once

#include "raster.h"

#include <chrono>

// A raster clock for tests: it stands still until the test moves it on, so whether strokes are
// held back or shown depends on the test's time alone.
class FakeRasterClock final : public RasterClock
{
public:
    FakeRasterClock() : m_previous(setRasterClock(this)) {}
    ~FakeRasterClock() override { setRasterClock(m_previous); }
    FakeRasterClock(const FakeRasterClock &) = delete;
    FakeRasterClock &operator=(const FakeRasterClock &) = delete;

    std::chrono::nanoseconds now() override { return m_now; }
    void advance(std::chrono::nanoseconds by) { m_now += by; }

private:
    std::chrono::nanoseconds m_now{0};
    RasterClock *m_previous;
};
