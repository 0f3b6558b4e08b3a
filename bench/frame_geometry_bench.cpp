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
    for (const SceneTextureRow& row : SceneTextureRows) scene.textures[row.id] = MakeTestTexture(row.defaultFile);
    CalcSoundingPath();

    for (auto _ : state) {
        DrawScene(scene.dev(), scene.buf(), scene.textures);
        benchmark::ClobberMemory();
    }
    state.counters["draws/frame"] =
        benchmark::Counter(static_cast<double>(scene.device.drawCount) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DefaultFrameGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
