// Frames of the default scene on the OpenGL device, with a 1920 x 1080 screen whatever screen
// the benchmark runs on, against floors measured in the same run: frames that only clear and
// present the same back buffer. Scene and floor frames alternate, so both see the same
// machine; the ratios are the figures to compare, the absolute rates are noisy.
// Needs an X display with OpenGL (scripts/bench.sh starts a virtual one).
#include "app/FrameLoop.h"
#include "model/SoundingPath.h"
#include "platform/gl/PanelWindow.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"
#include "tests/support/EditorDefaults.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The drawing panel of the main window at its design size.
constexpr int kPanelWidth = 757, kPanelHeight = 690;
// The panel of the main window maximised on that screen, less menu, toolbar and status bar.
constexpr int kMaximisedPanelHeight = 1000;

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

// The scene alone in the back buffer the program draws for the default window's panel
// (757 x 690 x 1.5), nothing shown.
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
    state.SetLabel(std::to_string(device->BackBufferWidth()) + "x" + std::to_string(device->BackBufferHeight()));
}
BENCHMARK(BM_DefaultSceneOnOpenGL)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The frame as the program shows it, side by side in one run: today's path (the scene drawn
// into the screen's back buffer, 2880 x 1620, shrunk onto the panel) and the new one (the scene
// drawn into 1.5 x the panel's pixels, shrunk onto it), each shown through the panel's native
// window, each with the floor of its own target: a frame that only clears and shows it. Both
// paths show through the same window; Qt's composition of the former OpenGL widget (about 11 ms
// at the default size, 40 ms maximised, measured before) is not in today's figure, so the
// ratio understates the gain. Arguments: panel width and height (the default window; maximised
// on a 1920 x 1080 screen).
void BM_PanelFrameTodayAndNew(benchmark::State& state)
{
    const int panelWidth = static_cast<int>(state.range(0)), panelHeight = static_cast<int>(state.range(1));
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (FAILED(loop.InitDevice()) || loop.GetDevice() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device (is there an X display?)");
        return;
    }
    loop.LoadDefaultTextures(QCoreApplication::applicationDirPath().toStdString() + "/");
    CalcSoundingPath();
    loop.panelSize = [&](int& width, int& height) {
        width = panelWidth;
        height = panelHeight;
    };
    loop.GetDevice()->CreateFont(-37, 700, "Arial", loop.Font);
    loop.drawOverlay = [&loop] {
        if (loop.Font) loop.Font->DrawText("FPS=20.00", RECT{5, 5, 305, 305}, DT_WORDBREAK, D3DCOLOR_XRGB(0, 0, 0));
    };
    auto* device = static_cast<GLDevice*>(loop.GetDevice());
    PanelWindow window;
    window.SetSource(device);
    window.resize(panelWidth, panelHeight);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the panel's window was not shown");
        return;
    }
    device->onPresent = [&window] { window.ShowBackBuffer(); };

    const int screenWidth = loop.PresentParams().BackBufferWidth, screenHeight = loop.PresentParams().BackBufferHeight;
    auto today = [&] {
        loop.FitBackBuffer(screenWidth, screenHeight);
        loop.DrawFrame(float(panelWidth), float(panelHeight));
        device->Present();
        Finish(device);
    };
    auto fresh = [&] {
        loop.RenderFrame();
        Finish(device);
    };
    auto floor = [&](int width, int height) {
        loop.FitBackBuffer(width, height);
        FloorFrame(device);
    };
    const int newWidth = static_cast<int>(std::lround(panelWidth * 1.5)), newHeight = static_cast<int>(std::lround(panelHeight * 1.5));
    for (int i = 0; i < 3; ++i) {
        today();
        fresh();
    }

    using Clock = std::chrono::steady_clock;
    auto timed = [](auto&& frame) {
        const auto start = Clock::now();
        frame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double todaySeconds = 0, newSeconds = 0, todayFloor = 0, newFloor = 0;
    for (auto _ : state) {
        const double t = timed(today);
        todayFloor += timed([&] { floor(screenWidth, screenHeight); });
        const double n = timed(fresh);
        newFloor += timed([&] { floor(newWidth, newHeight); });
        todaySeconds += t;
        newSeconds += n;
        state.SetIterationTime(t + n);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["today ms"] = todaySeconds / frames * 1e3;
    state.counters["today floor ms"] = todayFloor / frames * 1e3;
    state.counters["new ms"] = newSeconds / frames * 1e3;
    state.counters["new floor ms"] = newFloor / frames * 1e3;
    state.counters["new/today"] = newSeconds / todaySeconds;
    state.SetLabel(std::to_string(panelWidth) + "x" + std::to_string(panelHeight) + " panel; today " +
                   std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + ", new " +
                   std::to_string(newWidth) + "x" + std::to_string(newHeight));
}
BENCHMARK(BM_PanelFrameTodayAndNew)
    ->Args({kPanelWidth, kPanelHeight})
    ->Args({kScreenWidth, kMaximisedPanelHeight})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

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
