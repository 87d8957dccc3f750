// Writing kamvel's report of the default data after a run into memory, as the save does before
// it asks where to put it.
#include "camreport.h"
#include "fakecamform.h"
#include "fakepauseclock.h"

#include <benchmark/benchmark.h>

namespace {

CamReport::Input defaultReport()
{
    InstantPauseClock clock;
    FakeCamForm form;
    form.pressGraphs();
    form.pressRun();
    return CamReport::inputOf(form.analysis, QDateTime::currentDateTime(),
                              QLocale(QLocale::Russian, QLocale::Russia));
}

void BM_KamvelReport(benchmark::State &state)
{
    const CamReport::Input input = defaultReport();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = CamReport::pdf(input);
        bytes = std::size_t(pdf.size());
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_KamvelReport)->Unit(benchmark::kMillisecond);

} // namespace
