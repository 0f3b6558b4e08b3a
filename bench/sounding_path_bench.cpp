#include "model/SoundingPath.h"

#include <benchmark/benchmark.h>

namespace {

// The editors' default project, which every project update recomputes.
void SetEditorDefaults()
{
    Params = Parameters{};
    Params.RPipe = 24.0f;
    Params.RPipeIn = 18.0f;
    Params.ChordLength = 23.0f;
    Params.MDistance = 21.0f;
    Params.ShiftFocus = 21.0f;
    Params.CTPipe = 3260.0f;
    Params.CLPipe = 5940.0f;
    Params.CLWSpeed = 2740.0f;
    Params.SoundingCase = 0;
    Params.WLength = 10.0f;
    Params.WDLength = 2.0f;
    Params.PEPLength = 0.4f;
    Params.ScLength = 10.0f;
}

void BM_CalcSoundingPath(benchmark::State& state)
{
    SetEditorDefaults();
    for (auto _ : state) {
        CalcSoundingPath();
        benchmark::DoNotOptimize(Params.BracketEarEnd);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcSoundingPath);

} // namespace

BENCHMARK_MAIN();
