// Frames per second of the default scene on the OpenGL device, with the back buffer of a
// 1920 x 1080 screen (2880 x 1620), against the floor measured in the same run: a frame that
// only clears and presents the same back buffer. Scene and floor frames alternate, so both
// see the same machine; the ratio is the figure to compare, the absolute rates are noisy.
// Needs an X display with OpenGL (scripts/bench.sh starts a virtual one).
#include "app/FrameLoop.h"
#include "model/SoundingPath.h"
#include "platform/gl/BackBufferView.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"
#include "tests/support/EditorDefaults.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The drawing panel of the main window at its design size.
constexpr int kPanelWidth = 757, kPanelHeight = 690;

// The device as on a full-HD screen, whatever screen the benchmark runs on.
class FullHdDirect3D : public GLDirect3D {
public:
    HRESULT GetScreenSize(int& width, int& height) override
    {
        width = kScreenWidth;
        height = kScreenHeight;
        return S_OK;
    }
};

// CPU time of the whole process, the renderer's threads included: on a software renderer
// this is the work a frame costs, and it varies less than the wall clock on a busy machine.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Waits until the device has drawn everything it was given.
void Finish(Device* device)
{
    auto* glDevice = static_cast<GLDevice*>(device);
    if (glDevice->MakeCurrent()) glDevice->Context()->functions()->glFinish();
}

void FloorFrame(Device* device)
{
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, Params.BackColor, 1.0f, 0);
    device->BeginScene();
    device->EndScene();
    device->Present();
    Finish(device);
}

void BM_DefaultSceneOnOpenGL(benchmark::State& state)
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (FAILED(loop.InitDevice()) || loop.GetDevice() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device (is there an X display?)");
        return;
    }
    loop.LoadDefaultTextures(QCoreApplication::applicationDirPath().toStdString() + "/");
    const TextureRef* textureSlots[] = {&Params.PipeTexture, &Params.WTexture,     &Params.PEPTexture,
                                 &Params.ReflTexture, &Params.ScobaTexture, &Params.UnitTexture};
    int texturesLoaded = 0;
    for (const TextureRef* slot : textureSlots) texturesLoaded += *slot ? 1 : 0;
    CalcSoundingPath();

    loop.panelSize = [](int& width, int& height) {
        width = kPanelWidth;
        height = kPanelHeight;
    };
    loop.Font.reset();
    loop.GetDevice()->CreateFont(-37, 700, "Arial", loop.Font);  // 28 points at 96 dots per inch
    loop.drawOverlay = [&loop] {
        if (loop.Font) loop.Font->DrawText("FPS=20.00", RECT{5, 5, 305, 305}, DT_WORDBREAK, D3DCOLOR_XRGB(0, 0, 0));
    };

    Device* device = loop.GetDevice();
    // The first frames compile shaders and fill caches.
    for (int i = 0; i < 3; ++i) {
        loop.RenderFrame();
        FloorFrame(device);
    }
    Finish(device);

    using Clock = std::chrono::steady_clock;
    double sceneSeconds = 0, floorSeconds = 0, sceneWork = 0, floorWork = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double startWork = ProcessSeconds();
        loop.RenderFrame();
        Finish(device);
        const auto sceneEnd = Clock::now();
        const double sceneEndWork = ProcessSeconds();
        FloorFrame(device);
        const auto floorEnd = Clock::now();
        sceneWork += sceneEndWork - startWork;
        floorWork += ProcessSeconds() - sceneEndWork;
        const double scene = std::chrono::duration<double>(sceneEnd - start).count();
        state.SetIterationTime(scene);
        sceneSeconds += scene;
        floorSeconds += std::chrono::duration<double>(floorEnd - sceneEnd).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["scene frames/s"] = frames / sceneSeconds;
    state.counters["floor frames/s"] = frames / floorSeconds;
    state.counters["scene/floor"] = floorSeconds / sceneSeconds;
    state.counters["scene cpu ms"] = sceneWork / frames * 1e3;
    state.counters["floor cpu ms"] = floorWork / frames * 1e3;
    state.counters["textures"] = texturesLoaded;
    state.SetLabel(std::to_string(loop.PresentParams().BackBufferWidth) + "x" +
                   std::to_string(loop.PresentParams().BackBufferHeight));
}
BENCHMARK(BM_DefaultSceneOnOpenGL)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Showing the back buffer on the panel: every back-buffer texel is read to shrink it, so this
// costs about a clear of the back buffer per frame on top of the scene.
void BM_ShowBackBufferOnPanel(benchmark::State& state)
{
    FullHdDirect3D direct3d;
    PresentParameters params;
    params.BackBufferWidth = kScreenWidth * 3 / 2;
    params.BackBufferHeight = kScreenHeight * 3 / 2;
    std::unique_ptr<Device> device;
    if (FAILED(direct3d.CreateDevice(params, device))) {
        state.SkipWithError("no OpenGL 3.3 device (is there an X display?)");
        return;
    }
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_XRGB(200, 220, 240), 1.0f, 0);
    device->Present();
    BackBufferView view;
    view.SetSource(static_cast<GLDevice*>(device.get()));
    view.resize(kPanelWidth, kPanelHeight);
    view.show();
    QCoreApplication::processEvents();
    view.grabFramebuffer();
    for (auto _ : state) {
        // Draws the picture into the view's framebuffer and reads it back, which waits for it.
        benchmark::DoNotOptimize(view.grabFramebuffer());
    }
}
BENCHMARK(BM_ShowBackBufferOnPanel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Params = Parameters{};  // the textures go while the application still exists
    return 0;
}
