#include "model/ProjectInputs.h"
#include "model/SoundingPath.h"
#include "model/fit/PartsFit.h"
#include "tests/support/EditorDefaults.h"

#include <benchmark/benchmark.h>

namespace {

// The start project: its bracket lugs warn, the rest fits.
void BM_CheckPartsFitStartProject(benchmark::State& state)
{
    Parameters p;
    ApplyEditorDefaults(p);
    for (auto _ : state) benchmark::DoNotOptimize(CheckPartsFit(p));
}
BENCHMARK(BM_CheckPartsFitStartProject);

// A DN150 pipe with the mid-wall recommendation: every part sticks out of the housing's sides,
// a text for each.
void BM_CheckPartsFitDn150(benchmark::State& state)
{
    ProjectInputs in;
    in.SetNumber(Input::DPipe, 168.3);
    in.SetNumber(Input::HPipe, 7.11);
    Parameters p;
    DeriveStore(in, p);
    const RecommendedGeometry recommended = RecommendedChordAndShift(p.RPipe, p.RPipeIn);
    in.SetNumber(Input::ChordLength, *recommended.ChordLength);
    in.SetNumber(Input::ShiftFocus, recommended.ShiftFocus);
    DeriveStore(in, p);
    for (auto _ : state) benchmark::DoNotOptimize(CheckPartsFit(p));
}
BENCHMARK(BM_CheckPartsFitDn150);

}  // namespace

BENCHMARK_MAIN();
