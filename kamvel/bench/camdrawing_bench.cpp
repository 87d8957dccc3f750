// The drawing of the cam of the default entries after a graphs press: the geometry with its
// offset profile, and both files written into memory, as the save makes them.
#include "camdrawing.h"
#include "camprofile.h"
#include "fakecamform.h"

#include <benchmark/benchmark.h>

namespace {

ValueTable::Data defaultTable()
{
    FakeCamForm form;
    form.pressGraphs();
    return form.analysis.valueTable();
}

void BM_CamDrawingGeometry(benchmark::State &state)
{
    const ValueTable::Data table = defaultTable();
    std::size_t vertices = 0;
    for (auto _ : state) {
        const CamProfile::Drawing drawing = CamProfile::drawingOf(table);
        vertices = drawing.profile.size();
        benchmark::DoNotOptimize(drawing.profile.data());
    }
    state.counters["profile_vertices"] = double(vertices);
}
BENCHMARK(BM_CamDrawingGeometry)->Unit(benchmark::kMicrosecond);

// What one save of each format costs: the geometry, then the file.
void BM_CamDrawingDxfAndSvg(benchmark::State &state)
{
    const ValueTable::Data table = defaultTable();
    std::size_t dxfBytes = 0;
    std::size_t svgBytes = 0;
    for (auto _ : state) {
        const QByteArray dxf = CamDrawing::dxf(CamProfile::drawingOf(table));
        const QByteArray svg = CamDrawing::svg(CamProfile::drawingOf(table));
        dxfBytes = std::size_t(dxf.size());
        svgBytes = std::size_t(svg.size());
        benchmark::DoNotOptimize(dxf.data());
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["dxf_bytes"] = double(dxfBytes);
    state.counters["svg_bytes"] = double(svgBytes);
}
BENCHMARK(BM_CamDrawingDxfAndSvg)->Unit(benchmark::kMicrosecond);

} // namespace
