// The cost of one flywheel frame without its pause: it must stay far below a display refresh so
// that the pause alone sets the pace.
#include "drawingsurface.h"
#include "flywheel.h"
#include "stroke.h"

#include <benchmark/benchmark.h>

namespace {

void computeOnly(benchmark::State &state)
{
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    int k = Flywheel::FirstFrame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Flywheel::frame(k, values));
        k = k == Flywheel::LastFrame ? Flywheel::FirstFrame : k + 1;
    }
}
BENCHMARK(computeOnly);

// A frame as the run does it: its strokes, the flush that precedes the pause, and its erase.
void drawnAndErased(benchmark::State &state)
{
    DrawingSurface surface(5640, 4365);
    surface.show();
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        drawStroke(surface.canvas(), stroke);
    surface.canvas().flush();
    int k = Flywheel::FirstFrame;
    for (auto _ : state) {
        const Flywheel::Frame frame = Flywheel::frame(k, values);
        for (const Stroke &stroke : frame.drawn)
            drawStroke(surface.canvas(), stroke);
        surface.canvas().flush();
        for (const Stroke &stroke : frame.erased)
            drawStroke(surface.canvas(), stroke);
        k = k == Flywheel::LastFrame ? Flywheel::FirstFrame : k + 1;
    }
}
BENCHMARK(drawnAndErased)->Unit(benchmark::kMicrosecond);

} // namespace
