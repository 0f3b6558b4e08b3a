// Frames of the default scene on the OpenGL device, with a 1920 x 1080 screen whatever screen
// the benchmark runs on, against floors measured in the same run: frames that only clear and
// present the same back buffer. Scene and floor frames alternate, so both see the same
// machine; the ratios are the figures to compare, the absolute rates are noisy.
// Needs an X display with OpenGL (scripts/bench.sh starts a virtual one).
#include "draw/DrawAllUnit.h"
#include "engine/FrameLoop.h"
#include "model/PresetViews.h"
#include "model/SoundingPath.h"
#include "platform/gl/BackBufferShrink.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"
#include "platform/gl/PanelWindow.h"
#include "platform/gl/ShrinkShaders.h"
#include "tests/support/EditorDefaults.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QTest>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>

using namespace d3d;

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

// What each step of the default scene costs to draw into the back buffer of the default
// window's panel (1.5 x 757 x 690), the clear and the overlay text included: the frame of
// FrameLoop::DrawFrame cut into its steps, each waited for, CPU ms of the process a step.
void BM_SceneStepCosts(benchmark::State& state)
{
    const int panelWidth = static_cast<int>(state.range(0)), panelHeight = static_cast<int>(state.range(1));
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (!SetUpDefaultScene(loop, panelWidth, panelHeight, state)) return;
    Device* device = loop.GetDevice();
    loop.RenderFrame();
    Finish(device);

    const std::vector<SceneStep>& steps = SceneSteps();
    std::vector<double> work(steps.size() + 2, 0.0);  // clear, the steps, overlay
    auto timed = [&](std::size_t slot, auto&& part) {
        const double start = ProcessSeconds();
        part();
        Finish(device);
        work[slot] += ProcessSeconds() - start;
    };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timed(0, [&] { loop.ClearView(); });
        device->BeginScene();
        loop.PrepareScene(float(panelWidth), float(panelHeight));
        for (std::size_t k = 0; k < steps.size(); ++k)
            timed(k + 1, [&] { steps[k].draw(device, loop.GetVertexBuffer(), loop.Textures().Textures()); });
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        timed(steps.size() + 1, [&] {
            loop.Font->SetScale(loop.OverlayScale());
            loop.drawOverlay();
        });
        device->EndScene();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    // Counters go out sorted by name: a number in front keeps the frame's order.
    auto counter = [&](std::size_t slot, const std::string& name) {
        char order[8];
        std::snprintf(order, sizeof order, "%02zu ", slot);
        state.counters[order + name + " cpu ms"] = work[slot] / frames * 1e3;
    };
    counter(0, "clear");
    for (std::size_t k = 0; k < steps.size(); ++k) counter(k + 1, steps[k].name);
    counter(steps.size() + 1, "overlay");
    state.SetLabel(std::to_string(device->BackBufferWidth()) + "x" + std::to_string(device->BackBufferHeight()));
}
BENCHMARK(BM_SceneStepCosts)
    ->Args({kPanelWidth, kPanelHeight})
    ->Args({kScreenWidth, kMaximisedPanelHeight})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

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
    const int newWidth = static_cast<int>(std::lround(panelWidth * 1.5)),
              newHeight = static_cast<int>(std::lround(panelHeight * 1.5));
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

// Ways of shrinking the back buffer (1.5 x the panel) onto the panel, each drawn into a
// framebuffer of the panel's size from the default scene's back buffer, one after the other
// in each iteration so that all see the same machine. Counters: CPU ms (the renderer's threads
// included) and wall ms of each.
//   box 2x2   the exact box filter with two tap pairs each way: the shrink before it knew the
//             frame loop's proportion
//   box 1     the exact box filter's general program with one bilinear tap a pixel
//   box 1.5   the exact box filter, one bilinear tap placed by the pixel's parity: what
//             PanelWindow does at 1.5 texels a pixel
//   blit      one glBlitFramebuffer with linear filtering (weights 3:1 instead of 2:1)
//   2-pass    the exact box filter, separable: across into a panel-wide buffer, then down
//   processor the back buffer read back and shrunk by the exact box on the processor: what
//             PanelWindow does where OpenGL itself draws on the processor
class ShrinkCandidates {
public:
    ShrinkCandidates(GLDevice* device, int width, int height) : device_(device), width_(width), height_(height)
    {
        gl_ = device->Context()->extraFunctions();
        target_ = std::make_unique<QOpenGLFramebufferObject>(width, height);
        across_ = std::make_unique<QOpenGLFramebufferObject>(width, device->BackBufferHeight());
        gl_->glGenVertexArrays(1, &vertexArray_);
        gl_->glGenSamplers(1, &sampler_);
        gl_->glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_->glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_->glGenFramebuffers(1, &readFramebuffer_);
        gl_->glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
        gl_->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                    device->BackBufferTexture(), 0);
        gl_->glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    ~ShrinkCandidates()
    {
        gl_->glDeleteFramebuffers(1, &readFramebuffer_);
        gl_->glDeleteSamplers(1, &sampler_);
        gl_->glDeleteVertexArrays(1, &vertexArray_);
    }

    void Box(int tapsX, int tapsY, float scaleX, float scaleY)
    {
        Filter(device_->BackBufferTexture(), *target_, tapsX, tapsY, scaleX, scaleY);
    }
    void HalfAgain()
    {
        if (!halfAgain_.isLinked()) {
            halfAgain_.addShaderFromSourceCode(QOpenGLShader::Vertex, kShrinkVertexShader);
            halfAgain_.addShaderFromSourceCode(QOpenGLShader::Fragment, kHalfAgainShrinkShader);
            halfAgain_.link();
        }
        halfAgain_.bind();
        halfAgain_.setUniformValue("source", 0);
        halfAgain_.setUniformValue("texel", 1.0f / device_->BackBufferWidth(), 1.0f / device_->BackBufferHeight());
        Draw(device_->BackBufferTexture(), *target_, halfAgain_);
    }
    // Read back and shrunk by the processor into an image of the panel's size.
    void Processor()
    {
        if (image_.size() != QSize(width_, height_)) image_ = QImage(width_, height_, QImage::Format_RGB32);
        ShrinkBackBuffer(*device_, image_, band_);
    }
    void Blit()
    {
        gl_->glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
        gl_->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_->handle());
        gl_->glBlitFramebuffer(0, 0, device_->BackBufferWidth(), device_->BackBufferHeight(), 0, 0, width_, height_,
                               GL_COLOR_BUFFER_BIT, GL_LINEAR);
        gl_->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    void TwoPass(float scaleX, float scaleY)
    {
        Filter(device_->BackBufferTexture(), *across_, 2, 1, scaleX, 1.0f);
        Filter(across_->texture(), *target_, 1, 2, 1.0f, scaleY);
    }
    void Finish() { gl_->glFinish(); }

private:
    // The panel's own filter with its loop counts as constants, as the panel builds it.
    QOpenGLShaderProgram& ProgramFor(int tapsX, int tapsY)
    {
        std::unique_ptr<QOpenGLShaderProgram>& program = programs_[{tapsX, tapsY}];
        if (program) return *program;
        program = std::make_unique<QOpenGLShaderProgram>();
        const QByteArray counts = "#version 330 core\n#define TAPS_X " + QByteArray::number(tapsX) +
            "\n#define TAPS_Y " + QByteArray::number(tapsY) + "\n";
        program->addShaderFromSourceCode(QOpenGLShader::Vertex, kShrinkVertexShader);
        program->addShaderFromSourceCode(QOpenGLShader::Fragment, counts + kBoxShrinkShader);
        program->link();
        return *program;
    }

    void Filter(GLuint texture, QOpenGLFramebufferObject& into, int tapsX, int tapsY, float scaleX, float scaleY)
    {
        QOpenGLShaderProgram& program = ProgramFor(tapsX, tapsY);
        program.bind();
        program.setUniformValue("source", 0);
        program.setUniformValue("scale", scaleX, scaleY);
        Draw(texture, into, program);
    }
    // One triangle over `into` with the bound `program` reading `texture`.
    void Draw(GLuint texture, QOpenGLFramebufferObject& into, QOpenGLShaderProgram& program)
    {
        into.bind();
        gl_->glViewport(0, 0, into.width(), into.height());
        gl_->glDisable(GL_DEPTH_TEST);
        gl_->glDisable(GL_BLEND);
        gl_->glDisable(GL_CULL_FACE);
        gl_->glActiveTexture(GL_TEXTURE0);
        gl_->glBindTexture(GL_TEXTURE_2D, texture);
        gl_->glBindSampler(0, sampler_);
        gl_->glBindVertexArray(vertexArray_);
        gl_->glDrawArrays(GL_TRIANGLES, 0, 3);
        gl_->glBindVertexArray(0);
        gl_->glBindSampler(0, 0);
        program.release();
        into.release();
    }

    GLDevice* device_;
    int width_, height_;
    QOpenGLExtraFunctions* gl_;
    std::unique_ptr<QOpenGLFramebufferObject> target_, across_;
    std::map<std::pair<int, int>, std::unique_ptr<QOpenGLShaderProgram>> programs_;
    QOpenGLShaderProgram halfAgain_;
    std::vector<std::uint8_t> band_;
    QImage image_;
    GLuint vertexArray_ = 0, sampler_ = 0, readFramebuffer_ = 0;
};

void BM_ShrinkCandidates(benchmark::State& state)
{
    const int panelWidth = static_cast<int>(state.range(0)), panelHeight = static_cast<int>(state.range(1));
    FrameLoop loop([] { return std::make_unique<FullHdDirect3D>(); });
    if (!SetUpDefaultScene(loop, panelWidth, panelHeight, state)) return;
    auto* device = static_cast<GLDevice*>(loop.GetDevice());
    loop.RenderFrame();
    Finish(device);
    if (!device->MakeCurrent()) {
        state.SkipWithError("the device's context cannot be made current");
        return;
    }
    ShrinkCandidates shrink(device, panelWidth, panelHeight);
    const float scaleX = float(device->BackBufferWidth()) / panelWidth,
                scaleY = float(device->BackBufferHeight()) / panelHeight;
    const std::function<void()> candidates[] = {
        [&] { shrink.Box(2, 2, scaleX, scaleY); },
        [&] { shrink.Box(1, 1, 1.5f, 1.5f); },
        [&] { shrink.HalfAgain(); },
        [&] { shrink.Blit(); },
        [&] { shrink.TwoPass(scaleX, scaleY); },
        [&] { shrink.Processor(); },
    };
    const char* const names[] = {"box 2x2", "box 1", "box 1.5", "blit", "2-pass", "processor"};
    constexpr int kCandidates = 6;
    for (const auto& candidate : candidates) candidate(), shrink.Finish();

    double work[kCandidates] = {}, wall[kCandidates] = {};
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k < kCandidates; ++k) {
            const auto start = std::chrono::steady_clock::now();
            const double startWork = ProcessSeconds();
            candidates[k]();
            shrink.Finish();
            work[k] += ProcessSeconds() - startWork;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            wall[k] += seconds;
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    const double frames = static_cast<double>(state.iterations());
    for (int k = 0; k < kCandidates; ++k) {
        state.counters[std::string(names[k]) + " cpu ms"] = work[k] / frames * 1e3;
        state.counters[std::string(names[k]) + " ms"] = wall[k] / frames * 1e3;
    }
    state.SetLabel(std::to_string(device->BackBufferWidth()) + "x" + std::to_string(device->BackBufferHeight()) +
                   " onto " + std::to_string(panelWidth) + "x" + std::to_string(panelHeight));
}
BENCHMARK(BM_ShrinkCandidates)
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
