// The acoustics of one design, as every frame and keystroke compute it with the path report:
// the critical angles, both crossings of the boundary and the beam, on the editors' default
// project (budget 20 µs). Beside it the boundary alone, and the window's curve of 361 angles.
#include "model/Acoustics.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DesignAcoustics(benchmark::State& state)
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    CalcSoundingPath();
    for (auto _ : state) {
        DesignAcoustics a = MakeDesignAcoustics(Params);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_DesignAcoustics)->Unit(benchmark::kMicrosecond);

void BM_BoundaryEnergy(benchmark::State& state)
{
    const ElasticSolid rod{2730, 1120, 1180}, pipe{5940, 3260, 7850};
    for (auto _ : state) {
        auto e = BoundaryEnergy(rod, pipe, WaveMode::Longitudinal, 54.8);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_BoundaryEnergy)->Unit(benchmark::kMicrosecond);

void BM_TransmissionCurve(benchmark::State& state)
{
    const ElasticSolid rod{2730, 1120, 1180}, pipe{5940, 3260, 7850};
    for (auto _ : state) {
        std::vector<TransmissionPoint> curve = TransmissionCurve(rod, pipe, WaveMode::Shear, 361);
        benchmark::DoNotOptimize(curve.data());
    }
}
BENCHMARK(BM_TransmissionCurve)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
