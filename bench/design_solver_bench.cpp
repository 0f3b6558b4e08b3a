#include "model/solver/DesignSeries.h"
#include "model/solver/DesignSolver.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

// The start project: no coefficients, so the widest tolerated pipe-speed change.
void BM_SolveDesignStartProject(benchmark::State& state)
{
    Parameters p{};
    ApplyEditorDefaults(p);
    DesignSolution s;
    for (auto _ : state) benchmark::DoNotOptimize(s = SolveDesign(p));
    state.counters["evaluations"] = s.Evaluations;
    state.counters["fit_checks"] = s.FitChecks;
}
BENCHMARK(BM_SolveDesignStartProject)->Unit(benchmark::kMillisecond);

// A DN150 steel pipe with a 2540 m/s rod and temperature coefficients: the widest temperature range.
void BM_SolveDesignSteelPipeTemperatures(benchmark::State& state)
{
    Parameters p{};
    ApplyEditorDefaults(p);
    p.RPipe = 84.15f;
    p.RPipeIn = 84.15f - 7.11f;
    p.MDistance = 30.0f;
    p.CTPipe = 3230.0f;
    p.CLPipe = 5920.0f;
    p.CLWSpeed = 2540.0f;
    p.CTPipePerKelvin = -0.55f;
    p.CLWSpeedPerKelvin = -3.0f;
    p.TemperatureMin = -40.0f;
    p.TemperatureMax = 120.0f;
    for (auto _ : state) benchmark::DoNotOptimize(SolveDesign(p));
}
BENCHMARK(BM_SolveDesignSteelPipeTemperatures)->Unit(benchmark::kMillisecond);

// A product line: 24 steel pipes NPS 2 to 12 (DN50 to DN300), schedules 40 and 80 and four of
// 160 (ASME B36.10M), on both cores; wall time.
void BM_SolveSeriesOf24SteelPipes(benchmark::State& state)
{
    const double pipes[24][2] = {
        {60.3, 3.91},  {60.3, 5.54},   {73.0, 5.16},  {73.0, 7.01},   {88.9, 5.49},   {88.9, 7.62},
        {101.6, 5.74}, {101.6, 8.08},  {114.3, 6.02}, {114.3, 8.56},  {141.3, 6.55},  {141.3, 9.53},
        {168.3, 7.11}, {168.3, 10.97}, {219.1, 8.18}, {219.1, 12.7},  {273.1, 9.27},  {273.1, 15.09},
        {323.8, 9.53}, {323.8, 17.48}, {60.3, 8.74},  {114.3, 13.49}, {168.3, 18.26}, {219.1, 23.01},
    };
    std::vector<Parameters> stores;
    for (const auto& [outer, wall] : pipes) {
        Parameters p{};
        ApplyEditorDefaults(p);
        p.RPipe = float(outer / 2);
        p.RPipeIn = float(outer / 2 - wall);
        stores.push_back(p);
    }
    for (auto _ : state) benchmark::DoNotOptimize(SolveDesigns(stores));
}
BENCHMARK(BM_SolveSeriesOf24SteelPipes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
