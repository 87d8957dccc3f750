// One rotation step of the run without its pause, beside one bare Line for scale, and the pause
// itself. Run with QT_QPA_PLATFORM=offscreen (set here when nothing else is asked for).
#include "busypause.h"
#include "diagrams.h"
#include "inputdatawindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// A window as the graphs button leaves it with the default entries.
void fillDefaultDiagrams(InputDataWindow &window)
{
    window.max_lift = 0;
    for (int i = 0; i <= Diagrams::LastStep; ++i) {
        const KinematicPoint point = sineLaw(500, i);
        window.s_lift[i] = point.lift;
        window.v_an[i] = point.velocity;
        window.a_an[i] = point.acceleration;
        if (point.lift > window.max_lift)
            window.max_lift = point.lift;
    }
}

void BM_BareLine(benchmark::State &state)
{
    InputDataWindow window;
    int n = 0;
    for (auto _ : state) {
        window.Маховик->Line(200, 300, 2900 + (n & 7), 3100, Colours::Red);
        ++n;
    }
}
BENCHMARK(BM_BareLine);

void BM_RotationStepWithoutPause(benchmark::State &state)
{
    InputDataWindow window;
    fillDefaultDiagrams(window);
    window.run_layout = window.compute_run_layout();
    window.cont_x = window.run_layout.centre_x;
    window.cont_y = 0;
    window.trace_col = Colours::Black;
    int j = 0;
    for (auto _ : state) {
        window.draw_rotation_step(j);
        window.draw_profile(Colours::ButtonFace);
        j = (j + 1) % (CamRun::LastStep + 1);
    }
}
BENCHMARK(BM_RotationStepWithoutPause)->Unit(benchmark::kMicrosecond);

void BM_FrameTablesOnly(benchmark::State &state)
{
    InputDataWindow window;
    fillDefaultDiagrams(window);
    window.run_layout = window.compute_run_layout();
    int j = 0;
    for (auto _ : state) {
        window.compute_frame_tables(j);
        j = (j + 1) % (CamRun::LastStep + 1);
    }
}
BENCHMARK(BM_FrameTablesOnly)->Unit(benchmark::kMicrosecond);

void BM_ContactScanOnly(benchmark::State &state)
{
    InputDataWindow window;
    fillDefaultDiagrams(window);
    window.run_layout = window.compute_run_layout();
    window.compute_frame_tables(0);
    window.draw_profile(Colours::Red);
    for (auto _ : state)
        benchmark::DoNotOptimize(window.find_contact());
}
BENCHMARK(BM_ContactScanOnly)->Unit(benchmark::kMicrosecond);

void BM_BusyPause(benchmark::State &state)
{
    for (auto _ : state)
        BusyPause(double(state.range(0)));
}
BENCHMARK(BM_BusyPause)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
