// One rotation step of the run without its pause, beside one bare Line for scale, and the pause
// itself. The analysis draws on rasters of the design sizes, as in a window that is not shown.
#include "busypause.h"
#include "camanalysis.h"
#include "camform.h"
#include "inputdataform.h"
#include "raster.h"
#include "rotationrun.h"

#include <benchmark/benchmark.h>

namespace {

// The entries of a new window, and nothing that a run would do with its controls.
class DefaultEntries final : public CamForm
{
public:
    QString text(Box box) const override
    {
        switch (box) {
        case Box::MinRadius:
            return m_minRadius;
        case Box::Offset:
            return m_offset;
        case Box::Pause:
            return m_pause;
        case Box::Revolutions:
            return m_revolutions;
        case Box::Magnification:
            return m_magnification;
        }
        return {};
    }
    void setText(Box, const QString &) override {}
    void setEnabled(Button, bool) override {}
    void setDefaultButton(Button) override {}
    void showCurveCaptions(const std::array<double, 3> &) override {}
    void setBusy(bool) override {}

private:
    QString m_minRadius = QString::fromUtf8(InputDataForm::min_rad.caption);
    QString m_offset = QString::fromUtf8(InputDataForm::txte.caption);
    QString m_pause = QString::fromUtf8(InputDataForm::цикл.caption);
    QString m_revolutions = QString::fromUtf8(InputDataForm::txtob.caption);
    QString m_magnification = QString::fromUtf8(InputDataForm::txtybel.caption);
};

// An analysis as the graphs button leaves it with the default entries, and a run of its
// variables that starts there.
struct Analysis
{
    Analysis() { analysis.pressGraphs(); }
    RotationRun startRun()
    {
        state = analysis.state();
        return RotationRun(
            state, panel, picture,
            RunEntries(form.text(CamForm::Box::MinRadius), form.text(CamForm::Box::Offset)));
    }
    Raster panel{InputDataForm::График.width, InputDataForm::График.height};
    Raster picture{InputDataForm::Маховик.width, InputDataForm::Маховик.height};
    DefaultEntries form;
    CamAnalysis analysis{form, panel, picture};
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
