// A whole default kamvel run and a whole orvik flywheel run in their real windows, against the
// time their pauses alone take. Meant for a real X display (scripts/measure-pace.sh runs it on
// Xvfb): offscreen, showing a frame costs next to nothing and the figures say little.
#include "application.h"
#include "busypause.h"
#include "camrun.h"
#include "flywheel.h"
#include "inputdataform.h"
#include "inputdatawindow.h"
#include "mdiframe.h"
#include "numbers.h"
#include "numeric.h"
#include "pointinputwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

void setUpOnce()
{
    static const bool done = [] {
        setUpApplication(*qApp, QStringLiteral("Orvik6"));
        return true;
    }();
    (void)done;
}

QPushButton *button(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromUtf8(name));
}

// ratio: a run's time over its pauses alone; 1 would be a run that costs nothing besides its
// pauses. extra_us_per_frame: what each frame costs besides its pause.
void reportPace(benchmark::State &state, double runSeconds, long long pauses, double lastCount)
{
    const double pausesAlone =
        double(pauses) * (lastCount + 1) * BusyPauseNanosecondsPerCount * 1e-9;
    const double run = runSeconds / double(state.iterations());
    state.counters["pauses_s"] = pausesAlone;
    state.counters["ratio"] = run / pausesAlone;
    state.counters["extra_us_per_frame"] = (run - pausesAlone) / double(pauses) * 1e6;
}

// The run button of a new input-data window in kamvel's frame, shown maximized as the program
// shows it, with the diagrams drawn from the default entries.
void BM_KamvelRun(benchmark::State &state)
{
    setUpOnce();
    const double lastCount = numeric(QString::fromUtf8(InputDataForm::цикл.caption));
    const double revolutions = numeric(QString::fromUtf8(InputDataForm::txtob.caption));
    double total = 0;
    for (auto _ : state) {
        MdiFrame frame;
        // Without a window manager nothing maximizes the frame: it takes the screen as one would.
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame.showMaximized();
        InputDataWindow *window = frame.openInputDataWindow();
        if (!QTest::qWaitForWindowExposed(&frame)) {
            state.SkipWithError("the frame was never shown");
            return;
        }
        button(*window, InputDataForm::Графики.name)->click();
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        button(*window, InputDataForm::Commandrun.name)->click();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    reportPace(state, total,
               static_cast<long long>(std::floor(revolutions)) * (Diagrams::LastStep + 1),
               lastCount);
}
BENCHMARK(BM_KamvelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FlywheelRun(benchmark::State &state)
{
    setUpOnce();
    const int frames = Flywheel::LastFrame - Flywheel::FirstFrame + 1;
    double total = 0;
    for (auto _ : state) {
        PointInputWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window was never shown");
            return;
        }
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        button(window, "Command2")->click();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    reportPace(state, total, frames, Flywheel::PauseCount);
}
BENCHMARK(BM_FlywheelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The pauses of a default kamvel revolution with nothing drawn, to check the figure that the
// runs are held against.
void BM_KamvelPausesAlone(benchmark::State &state)
{
    const double lastCount = numeric(QString::fromUtf8(InputDataForm::цикл.caption));
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int j = 0; j <= Diagrams::LastStep; ++j)
            BusyPause(lastCount);
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    reportPace(state, total, Diagrams::LastStep + 1, lastCount);
}
BENCHMARK(BM_KamvelPausesAlone)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
