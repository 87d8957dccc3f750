// Writing the workbook of the table of values of the default data, as the save does once the
// dialog has chosen it: the sheets and charts, the temporary folder it is made in, the bytes read
// back. The workbook's size is reported as a counter.
#include "fakecamform.h"
#include "valuetablexlsx.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KamvelWorkbook(benchmark::State &state)
{
    FakeCamForm form;
    form.pressGraphs();
    const ValueTable::Data data = form.analysis.valueTable();
    const ValueTable::WorkbookProperties properties{QStringLiteral("kamvel"),
                                                    QDateTime::currentDateTime()};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ValueTable::Workbook workbook = ValueTable::xlsx(data, properties);
        if (workbook.bytes.isEmpty()) {
            state.SkipWithError(workbook.failure.toStdString().c_str());
            break;
        }
        bytes = std::size_t(workbook.bytes.size());
        benchmark::DoNotOptimize(workbook.bytes.data());
    }
    state.counters["xlsx_bytes"] = double(bytes);
}
BENCHMARK(BM_KamvelWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
