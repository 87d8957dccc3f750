// One rotation step of the run without its pause, beside one bare Line for scale, and the pause
// itself. The analysis draws on rasters of the design sizes, as in a window that is not shown.
#include "busypause.h"
#include "camrun.h"
#include "diagrams.h"
#include "fakecamform.h"
#include "rotationrun.h"

#include <benchmark/benchmark.h>

namespace {

// The variables as the graphs button leaves them with the default entries (the sine law at the
// magnification 500), and a run of them that starts there, on the rasters of the window.
struct Analysis
{
    Analysis()
    {
        for (int i = 0; i <= Diagrams::LastStep; ++i) {
            const KinematicPoint point = sineLaw(500, i);
            graphs.s_lift[i] = point.lift;
            graphs.v_an[i] = point.velocity;
            graphs.a_an[i] = point.acceleration;
        }
        graphs.max_lift = 500;
        graphs.graphs_done = 1;
    }
    RotationRun startRun()
    {
        state = graphs;
        return RotationRun(state, form.panel, form.picture, entries());
    }
    RunEntries entries() const
    {
        return RunEntries(form.text(CamForm::Box::MinRadius), form.text(CamForm::Box::Offset));
    }
    FakeCamForm form;
    Raster &picture = form.picture;
    AnalysisState graphs;
    AnalysisState state;
};

void BM_BareLine(benchmark::State &state)
{
    Analysis a;
    int n = 0;
    for (auto _ : state) {
        a.picture.Line(200, 300, 2900 + (n & 7), 3100, Colours::Red);
        ++n;
    }
}
BENCHMARK(BM_BareLine);

void BM_RotationStepWithoutPause(benchmark::State &state)
{
    Analysis a;
    RotationRun run = a.startRun();
    int j = 0;
    for (auto _ : state) {
        run.drawStep(j);
        run.drawProfile(Colours::ButtonFace);
        j = (j + 1) % (Diagrams::LastStep + 1);
    }
}
BENCHMARK(BM_RotationStepWithoutPause)->Unit(benchmark::kMicrosecond);

// The parts of a step are the plain functions the run calls, over the variables it fills.
void BM_FrameTablesOnly(benchmark::State &state)
{
    Analysis a;
    RotationRun run = a.startRun();
    AnalysisState &s = a.state;
    RunEntries entries = a.entries();
    int j = 0;
    for (auto _ : state) {
        computeFrameTables(j, s.s_lift, s.v_an, entries, s.run_layout.step_ang,
                           {s.prof_x, s.prof_y, s.press_ang, s.press_plot});
        j = (j + 1) % (Diagrams::LastStep + 1);
    }
}
BENCHMARK(BM_FrameTablesOnly)->Unit(benchmark::kMicrosecond);

void BM_ContactScanOnly(benchmark::State &state)
{
    Analysis a;
    RotationRun run = a.startRun();
    AnalysisState &s = a.state;
    RunEntries entries = a.entries();
    computeFrameTables(0, s.s_lift, s.v_an, entries, s.run_layout.step_ang,
                       {s.prof_x, s.prof_y, s.press_ang, s.press_plot});
    run.drawProfile(Colours::Red);
    const Raster &picture = a.picture;
    const auto point = [&picture](double x, double y) { return picture.Point(x, y); };
    const double axis = s.run_layout.centre_x + entries.offset();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scanFollowerAxis(point, axis, s.run_layout.centre_y, picture.Height()));
}
BENCHMARK(BM_ContactScanOnly)->Unit(benchmark::kMicrosecond);

void BM_BusyPause(benchmark::State &state)
{
    for (auto _ : state)
        BusyPause(double(state.range(0)));
}
BENCHMARK(BM_BusyPause)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
