// The default project's workshop drawing in each format, as --drawing and "Чертёж..." make it:
// the sheet laid out (views, dimensions and their layout, title block) and written whole.
// Budget: 0.2 s each.
#include "drawing/DxfDrawing.h"
#include "drawing/SvgDrawing.h"
#include "drawing/paint/PdfDrawing.h"

#include "model/Params.h"
#include "model/ProjectInputs.h"
#include "model/drawing/DrawingSheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

Parameters DefaultProject()
{
    Parameters p;
    DeriveStore(ProjectInputs{}, p);
    return p;
}

ProjectDocument SomeDocument()
{
    ProjectDocument d;
    d.title = "Преобразователь хордовый";
    d.number = "АБВГ.123456.001";
    d.designed = "Иванов";
    d.notes = "Кромки притупить.";
    return d;
}

void BM_DrawingSheet(benchmark::State& state)
{
    const Parameters p = DefaultProject();
    for (auto _ : state) benchmark::DoNotOptimize(MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","}));
}
BENCHMARK(BM_DrawingSheet)->Unit(benchmark::kMillisecond);

void BM_DrawingPdf(benchmark::State& state)
{
    const Parameters p = DefaultProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSheetPdf(MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","}), "x"));
}
BENCHMARK(BM_DrawingPdf)->Unit(benchmark::kMillisecond);

void BM_DrawingSvg(benchmark::State& state)
{
    const Parameters p = DefaultProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSheetSvg(MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","}), "x"));
}
BENCHMARK(BM_DrawingSvg)->Unit(benchmark::kMillisecond);

void BM_DrawingDxf(benchmark::State& state)
{
    const Parameters p = DefaultProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSheetDxf(MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","})));
}
BENCHMARK(BM_DrawingDxf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The PDF's fonts need a Gui application; no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
