#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalcSoundingPath(benchmark::State& state)
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);  // the project every editor change recomputes
    for (auto _ : state) {
        CalcSoundingPath();
        benchmark::DoNotOptimize(Params.BracketEarEnd);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcSoundingPath);

}  // namespace

BENCHMARK_MAIN();
