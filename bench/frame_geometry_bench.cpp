// The CPU cost of one whole default frame: every drawing step builds its vertices and submits
// them to a device that draws nothing.
#include "draw/DrawAllUnit.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/SceneRecorder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DefaultFrameGeometry(benchmark::State& state)
{
    SceneRecorder scene;
    scene.device.recording = false;
    ApplyEditorDefaults(Params);
    Params.PipeTexture = MakeTestTexture("PipeTexture.jpg");
    Params.WTexture = MakeTestTexture("WTexture.jpg");
    Params.PEPTexture = MakeTestTexture("PEPTexture.jpg");
    Params.ReflTexture = MakeTestTexture("ReflTexture.jpg");
    Params.ScobaTexture = MakeTestTexture("ScobaTexture.jpg");
    Params.UnitTexture = MakeTestTexture("UnitTexture.jpg");
    CalcSoundingPath();

    for (auto _ : state) {
        DrawScene(scene.dev(), scene.buf());
        benchmark::ClobberMemory();
    }
    state.counters["draws/frame"] =
        benchmark::Counter(static_cast<double>(scene.device.drawCount) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DefaultFrameGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
