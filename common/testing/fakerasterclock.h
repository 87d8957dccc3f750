#pragma once

#include "raster.h"
#include "scopedreplacement.h"

#include <chrono>

// A raster clock for tests: it stands still until the test moves it on, so whether strokes are
// held back or shown depends on the test's time alone. It stands in for the rasters' clock while
// it lives.
class FakeRasterClock final : public RasterClock
{
public:
    FakeRasterClock() = default;
    FakeRasterClock(const FakeRasterClock &) = delete;
    FakeRasterClock &operator=(const FakeRasterClock &) = delete;

    std::chrono::nanoseconds now() override { return m_now; }
    void advance(std::chrono::nanoseconds by) { m_now += by; }

private:
    std::chrono::nanoseconds m_now{0};
    ScopedReplacement<RasterClock> m_installed{*this};
};
