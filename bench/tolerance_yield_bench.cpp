// The yield of 100,000 random builds, each over 41 temperatures, on a DN150 steel pipe with a
// PEEK rod and every tolerance set: the figure the "Допуски" window and --tolerance compute.
#include "model/SoundingPath.h"
#include "model/tolerance/ToleranceAnalysis.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

ToleranceDesign SteelPipePeekRod()
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    Parameters& p = Params;
    p.RPipe = 84.15f;
    p.RPipeIn = 84.15f - 7.11f;
    const RecommendedGeometry mid = RecommendedChordAndShift(p.RPipe, p.RPipeIn);
    p.ChordLength = *mid.ChordLength;
    p.ShiftFocus = mid.ShiftFocus;
    p.MDistance = 30.0f;
    p.CTPipe = 3230.0f;
    p.CLWSpeed = 2540.0f;
    p.CTPipePerKelvin = -0.55f;
    p.CLWSpeedPerKelvin = -2.15f;
    p.TemperatureMin = 10;
    p.TemperatureMax = 30;
    p.ToleranceRodAngle = 0.2f;
    p.ToleranceChordEnd = 0.2f;
    p.ToleranceM = 0.2f;
    p.ToleranceHole = 0.1f;
    p.ToleranceWall = 0.2f;
    p.ToleranceSpeedPercent = 0.3f;
    p.ToleranceDistribution = 1;
    CalcSoundingPath(p);
    return MakeToleranceDesign(p);
}

void BM_Yield100000Builds41Temperatures(benchmark::State& state)
{
    const ToleranceDesign design = SteelPipePeekRod();
    for (auto _ : state) {
        const YieldEstimate yield = EstimateYield(design, 100000, 1, 41);
        benchmark::DoNotOptimize(yield.Working);
    }
}
BENCHMARK(BM_Yield100000Builds41Temperatures)->Unit(benchmark::kMillisecond);

void BM_ToleranceReport(benchmark::State& state)
{
    SteelPipePeekRod();
    for (auto _ : state) {
        const ToleranceReport report = MakeToleranceReport(Params, 0);
        benchmark::DoNotOptimize(report.Works);
    }
}
BENCHMARK(BM_ToleranceReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
