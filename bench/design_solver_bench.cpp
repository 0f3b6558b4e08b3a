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

}  // namespace

BENCHMARK_MAIN();
