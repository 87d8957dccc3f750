// One rotation step of the run without its pause, beside one bare Line for scale, and the pause
// itself. The analysis draws on rasters of the design sizes, as in a window that is not shown.
#include "busypause.h"
#include "fakecamform.h"
#include "rotationrun.h"

#include <benchmark/benchmark.h>

namespace {

// An analysis as the graphs button leaves it with the default entries, and a run of its
// variables that starts there.
struct Analysis
{
    Analysis() { form.pressGraphs(); }
    RotationRun startRun()
    {
        state = form.analysis.state();
        return RotationRun(
            state, form.panel, form.picture,
            RunEntries(form.text(CamForm::Box::MinRadius), form.text(CamForm::Box::Offset)));
    }
    FakeCamForm form;
    Raster &picture = form.picture;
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

void BM_FrameTablesOnly(benchmark::State &state)
{
    Analysis a;
    RotationRun run = a.startRun();
    int j = 0;
    for (auto _ : state) {
        run.computeFrameTables(j);
        j = (j + 1) % (Diagrams::LastStep + 1);
    }
}
BENCHMARK(BM_FrameTablesOnly)->Unit(benchmark::kMicrosecond);

void BM_ContactScanOnly(benchmark::State &state)
{
    Analysis a;
    RotationRun run = a.startRun();
    run.computeFrameTables(0);
    run.drawProfile(Colours::Red);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.findContact());
}
BENCHMARK(BM_ContactScanOnly)->Unit(benchmark::kMicrosecond);

void BM_BusyPause(benchmark::State &state)
{
    for (auto _ : state)
        BusyPause(double(state.range(0)));
}
BENCHMARK(BM_BusyPause)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
