// A sweep of 10,000 speed pairs on the editors' default project (100 pipe by 100 waveguide
// changes), and the same written as the command line's CSV.
#include "model/SoundingPath.h"
#include "model/SpeedSensitivity.h"
#include "report/SweepWriters.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

SensitivityDesign DefaultDesign()
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    Params.MDistance = 3.0f;  // I ≈ 62°: every point refracted, none cut short
    CalcSoundingPath();
    return MakeSensitivityDesign(Params);
}

void BM_Sweep10000(benchmark::State& state)
{
    const SensitivityDesign design = DefaultDesign();
    for (auto _ : state) {
        std::vector<SpeedDrift> points = SweepSpeeds(design, {-5, 5, 100}, {-10, 10, 100});
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Sweep10000)->Unit(benchmark::kMillisecond);

void BM_Sweep10000Csv(benchmark::State& state)
{
    const SensitivityDesign design = DefaultDesign();
    for (auto _ : state) {
        std::string csv = WriteSweepCsv(SweepSpeeds(design, {-5, 5, 100}, {-10, 10, 100}));
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_Sweep10000Csv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
