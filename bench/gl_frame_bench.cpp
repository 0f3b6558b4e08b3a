// Frames of the default scene on the OpenGL device, with a 1920 x 1080 screen whatever screen
// the benchmark runs on, against floors measured in the same run: frames that only clear and
// present the same back buffer. Scene and floor frames alternate, so both see the same
// machine; the ratios are the figures to compare, the absolute rates are noisy.
// Needs an X display with OpenGL (scripts/bench.sh starts a virtual one).
#include "engine/FrameLoop.h"
#include "model/SoundingPath.h"
#include "platform/gl/PanelWindow.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"
#include "tests/support/EditorDefaults.h"
#include "model/PresetViews.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The drawing panel of the main window at its design size.
constexpr int kPanelWidth = StartPanelWidth, kPanelHeight = StartPanelHeight;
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

// The default project on a device of a full-HD screen, drawn for a panel of the given size
// with the overlay text; false (and the benchmark skipped) without OpenGL.
bool SetUpDefaultScene(FrameLoop& loop, int panelWidth, int panelHeight, benchmark::State& state)
{
    Params = Parameters{};
    ApplyEditorDefaults(Params);
    if (FAILED(loop.InitDevice()) || loop.GetDevice() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device (is there an X display?)");
        return false;
    }
    loop.Textures().LoadDefaults(QCoreApplication::applicationDirPath().toStdString() + "/");
    CalcSoundingPath();
    loop.panelSize = [panelWidth, panelHeight](int& width, int& height) {
        width = panelWidth;
        height = panelHeight;
    };
    loop.GetDevice()->CreateFont(-37, 700, "Arial", loop.Font);  // 28 points at 96 dots per inch
    loop.drawOverlay = [&loop] {
        if (loop.Font) loop.Font->DrawText("FPS=20.00", RECT{5, 5, 305, 305}, DT_WORDBREAK, D3DCOLOR_XRGB(0, 0, 0));
    };
    return true;
}

// The scene alone in the back buffer the program draws for the default window's panel
// (757 x 690 x 1.5), nothing shown.
void BM_DefaultSceneOnOpenGL(benchmark::State& state)
{
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (!SetUpDefaultScene(loop, kPanelWidth, kPanelHeight, state)) return;
    int texturesLoaded = 0;
    for (const SceneTextureRow& row : SceneTextureRows) texturesLoaded += loop.Textures().Textures()[row.id] ? 1 : 0;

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

// Today's way of showing the back buffer, kept here only to measure it: an OpenGL widget
// whose box filter reads every back-buffer texel under each pixel, composed by Qt into its
// window on every update.
class WidgetPanel : public QOpenGLWidget {
public:
    GLDevice* source = nullptr;
    int swaps = 0;
    WidgetPanel()
    {
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] { ++swaps; });
    }

protected:
    void paintGL() override
    {
        QOpenGLExtraFunctions* gl = context()->extraFunctions();
        const float scaleX = float(source->BackBufferWidth()) / width();
        const float scaleY = float(source->BackBufferHeight()) / height();
        if (!program_.isLinked()) {
            const QByteArray taps = "#define TAPS_X " + QByteArray::number(int(std::ceil(scaleX)) + 1) +
                                    "\n#define TAPS_Y " + QByteArray::number(int(std::ceil(scaleY)) + 1) + "\n";
            program_.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(#version 330 core
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })");
            program_.addShaderFromSourceCode(QOpenGLShader::Fragment, "#version 330 core\n" + taps + R"(
uniform sampler2D source;
uniform vec2 scale;
out vec4 color;
void main()
{
    vec2 low = floor(gl_FragCoord.xy) * scale;
    vec2 high = low + scale;
    ivec2 last = textureSize(source, 0) - 1;
    ivec2 first = ivec2(floor(low));
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int j = 0; j < TAPS_Y; ++j) {
        int y = first.y + j;
        float wy = max(0.0, min(high.y, float(y + 1)) - max(low.y, float(y)));
        for (int i = 0; i < TAPS_X; ++i) {
            int x = first.x + i;
            float w = wy * max(0.0, min(high.x, float(x + 1)) - max(low.x, float(x)));
            sum += w * texelFetch(source, min(ivec2(x, y), last), 0).rgb;
            total += w;
        }
    }
    color = vec4(sum / total, 1.0);
})");
            program_.link();
            gl->glGenVertexArrays(1, &vertexArray_);
        }
        program_.bind();
        program_.setUniformValue("source", 0);
        program_.setUniformValue("scale", scaleX, scaleY);
        gl->glBindTexture(GL_TEXTURE_2D, source->BackBufferTexture());
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glBindVertexArray(vertexArray_);
        gl->glDrawArrays(GL_TRIANGLES, 0, 3);
        gl->glBindVertexArray(0);
    }

private:
    QOpenGLShaderProgram program_;
    GLuint vertexArray_ = 0;
};

// The frame as the program shows it, side by side in one run: today's path (the scene drawn
// into the screen's back buffer, 2880 x 1620, box-filtered onto an OpenGL widget that Qt
// composes into its window) and the new one (the scene drawn into 1.5 x the panel's pixels,
// shrunk onto the panel's native window with bilinear taps), each with the floor of its own
// target: a frame that only clears and presents it. Arguments: panel width and height (the
// default window; maximised on a 1920 x 1080 screen).
void BM_PanelFrameTodayAndNew(benchmark::State& state)
{
    const int panelWidth = static_cast<int>(state.range(0)), panelHeight = static_cast<int>(state.range(1));
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (!SetUpDefaultScene(loop, panelWidth, panelHeight, state)) return;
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

    WidgetPanel widget;
    widget.source = device;
    widget.resize(panelWidth, panelHeight);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        state.SkipWithError("the widget was not shown");
        return;
    }
    // Today: the scene in the screen's back buffer, then the widget repaints and Qt composes it
    // into its window; the frame ends when the window has swapped.
    const int screenWidth = loop.PresentParams().BackBufferWidth, screenHeight = loop.PresentParams().BackBufferHeight;
    auto today = [&] {
        loop.FitBackBuffer(screenWidth, screenHeight);
        loop.DrawFrame(float(panelWidth), float(panelHeight));
        device->onPresent = nullptr;
        device->Present();
        device->onPresent = [&window] { window.ShowBackBuffer(); };
        const int swapped = widget.swaps;
        widget.update();
        while (widget.swaps == swapped) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    auto fresh = [&] {
        loop.RenderFrame();
        Finish(device);
    };
    // The floors clear and present their target; nothing is shown.
    auto floor = [&](int width, int height) {
        loop.FitBackBuffer(width, height);
        device->onPresent = nullptr;
        FloorFrame(device);
        device->onPresent = [&window] { window.ShowBackBuffer(); };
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
