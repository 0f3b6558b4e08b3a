// Export time of the default project: the STEP assembly (solids built, booleans, file written)
// and the glTF scene (one frame recorded, textures encoded, file written).
#include "export/StepExport.h"
#include "export/gltf/GltfExport.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct DefaultProject {
    QTemporaryDir dir;
    SceneTextures textures;
    DefaultProject()
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        // Textures the size of the program's default ones.
        for (int i = 0; i < int(SceneTextureCount); ++i) {
            const SceneTextureRow& row = SceneTextureRows[i];
            auto texture = std::make_shared<d3d::RecordedTexture>();
            texture->path = dir.filePath(QString(row.key) + ".png").toStdString();
            QImage image(256, 256, QImage::Format_RGB32);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) image.setPixel(x, y, qRgb(x, y, (x * y + 37 * i) & 255));
            image.save(QString::fromStdString(texture->path));
            texture->width = texture->height = 256;
            textures[row.id] = texture;
        }
        CalcSoundingPath();
    }
};

void BM_StepExport(benchmark::State& state)
{
    DefaultProject project;
    const QString file = project.dir.filePath("transducer.step");
    for (auto _ : state) {
        QString error;
        if (ExportStep(Params, file, error) != StepExportResult::Written)
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_StepExport)->Unit(benchmark::kMillisecond);

void BM_GltfExport(benchmark::State& state)
{
    DefaultProject project;
    const QString file = project.dir.filePath("scene.glb");
    for (auto _ : state) {
        QString error;
        if (!ExportScene(*RecordScene(project.textures), RecordedTextureImage, file, error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_GltfExport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
