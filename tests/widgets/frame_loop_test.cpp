// The render device's set-up, the camera and the frame loop's states, on recording devices.
#include "draw/FixedMaterials.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace d3d;

namespace {

struct Harness {
    RecordingDirect3D* d3d = nullptr;  // the factory's latest object
    std::function<void(RecordingDirect3D&)> configure;
    int fontsCreated = 0;
    FrameLoop loop{[this] {
        auto d = std::make_unique<RecordingDirect3D>();
        if (configure) configure(*d);
        d3d = d.get();
        return std::unique_ptr<Direct3D>(std::move(d));
    }};
    Harness()
    {
        Params = Parameters{};
        loop.createOverlayFont = [this] { ++fontsCreated; };
    }
    RecordingDevice* Device() const { return static_cast<RecordingDevice*>(loop.GetDevice()); }
    int Presents() const { return Device() ? Device()->presentCount : 0; }
};

TEST(RenderDevice, InitDeviceBuildsTheSharedResources)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    RecordingDevice* d = h.Device();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(h.loop.PresentParams().BackBufferWidth, 2880);  // 1.5 x 1920
    EXPECT_EQ(h.loop.PresentParams().BackBufferHeight, 1620);
    ASSERT_NE(h.loop.GetVertexBuffer(), nullptr);
    EXPECT_EQ(h.loop.GetVertexBuffer()->Length(), 12832u);
    EXPECT_EQ(d->stream, h.loop.GetVertexBuffer());
    EXPECT_EQ(d->streamStride, 32u);
    EXPECT_EQ(d->fvf, 0x112u);
    EXPECT_EQ(d->State(D3DRS_ZENABLE), 1u);
    EXPECT_EQ(d->State(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(d->State(D3DRS_AMBIENT), 0u);
    ASSERT_EQ(d->transforms.count(D3DTS_VIEW), 1u);
    EXPECT_EQ(MatSky.Emissive, (D3DCOLORVALUE{0, 0.9f, 1, 0}));
    EXPECT_EQ(MatGrey40.Power, 1.0f);
    EXPECT_EQ(MatBlack.Diffuse, (D3DCOLORVALUE{}));
}

TEST(RenderDevice, FailuresReturnTheFirstFailingCode)
{
    Harness h;
    h.configure = [](RecordingDirect3D& d) { d.createResult = D3DERR_NOTAVAILABLE; };
    EXPECT_EQ(h.loop.InitDevice(), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(h.loop.GetDevice(), nullptr);

    // A failed vertex buffer is reported, but the later set-up steps still run.
    Harness b;
    b.configure = [](RecordingDirect3D& d) {
        d.configure = [](RecordingDevice& dev) { dev.vertexBufferResult = E_OUTOFMEMORY; };
    };
    EXPECT_EQ(b.loop.InitDevice(), E_OUTOFMEMORY);
    ASSERT_NE(b.Device(), nullptr);
    EXPECT_EQ(b.Device()->fvf, 0x112u);
    EXPECT_EQ(b.Device()->State(D3DRS_LIGHTING), 1u);
}

TEST(RenderDevice, ReleaseTwiceAndClearWithoutDevice)
{
    Harness h;
    h.loop.InitDevice();
    h.loop.ReleaseDevice();
    h.loop.ReleaseDevice();
    EXPECT_EQ(h.loop.GetDevice(), nullptr);
    EXPECT_EQ(h.loop.ClearView(), E_FAIL);
}

TEST(Camera, FrontViewMapsXLeftYUpZAway)
{
    Params = Parameters{};
    Params.RotX = Params.RotY = Params.RotZ = 0;
    Params.ShiftY = Params.ShiftZ = 0;
    Params.ViewScale = 2;
    D3DXMATRIX wv, wvp;
    const D3DXMATRIX world = BuildWorldMatrix(Params), view = BuildViewMatrix();
    const D3DXMATRIX proj = BuildProjectionMatrix(400, 200);
    D3DXMatrixMultiply(&wv, &world, &view);
    D3DXMatrixMultiply(&wvp, &wv, &proj);

    struct Case {
        float x, y, z;  // scene point
        float px, py;  // expected offset from the panel centre, pixels (y up)
        float depth;
    } cases[] = {
        {10, 0, 0, -20, 0, 9995.0f / 20000},
        {0, 10, 0, 0, 20, 9995.0f / 20000},
        {0, 0, 10, 0, 0, (9995.0f + 20) / 20000},  // depth uses the scaled z
        {-5, -5, -100, 10, -10, (9995.0f - 200) / 20000},
    };
    for (const Case& c : cases) {
        const D3DXVECTOR4 p = TransformPoint(wvp, c.x, c.y, c.z);
        EXPECT_NEAR(p.x * 200, c.px, 1e-3) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(p.y * 100, c.py, 1e-3);
        EXPECT_NEAR(p.z, c.depth, 1e-6);
        EXPECT_FLOAT_EQ(p.w, 1.0f);
    }
}

TEST(Camera, RotationsTurnAboutTheViewCentre)
{
    Params = Parameters{};
    Params.ShiftY = 21;
    Params.ShiftZ = 4;
    Params.ViewScale = 3;
    // The view centre stays on the centre of the panel whatever the angles.
    for (float rx : {-200.f, -30.f, 0.f, 100.f}) {
        Params.RotX = rx;
        Params.RotY = rx / 2;
        Params.RotZ = 17;
        const D3DXVECTOR4 c = TransformPoint(BuildWorldMatrix(Params), 0, 21, 4);
        EXPECT_NEAR(c.x, 0, 1e-4);
        EXPECT_NEAR(c.y, 0, 1e-4);
        EXPECT_NEAR(c.z, 0, 1e-4);
    }
    // RotX 100 gradians (a quarter turn) about the vertical brings +z to one side.
    Params.RotX = 100;
    Params.RotY = Params.RotZ = 0;
    const D3DXVECTOR4 p = TransformPoint(BuildWorldMatrix(Params), 0, 21, 5);
    EXPECT_NEAR(std::abs(p.x), 3, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
}

TEST(Camera, WidePanelKeepsCirclesRound)
{
    Params = Parameters{};
    Params.RotX = Params.RotY = Params.RotZ = 0;
    Params.ShiftY = Params.ShiftZ = 0;
    Params.ViewScale = 5;
    D3DXMATRIX wv, wvp;
    const D3DXMATRIX world = BuildWorldMatrix(Params), view = BuildViewMatrix();
    D3DXMatrixMultiply(&wv, &world, &view);
    for (auto [w, h] : {std::pair{800, 400}, std::pair{200, 900}}) {
        const D3DXMATRIX proj = BuildProjectionMatrix(w, h);
        D3DXMatrixMultiply(&wvp, &wv, &proj);
        // Radius 10 in x and in y covers the same number of panel pixels.
        const D3DXVECTOR4 px = TransformPoint(wvp, 10, 0, 0), py = TransformPoint(wvp, 0, 10, 0);
        EXPECT_NEAR(std::abs(px.x) * w / 2, 50, 1e-3);
        EXPECT_NEAR(std::abs(py.y) * h / 2, 50, 1e-3);
    }
}

TEST(FrameLoop, TheBackBufferIsMadeNoLargerThanTheFirstFrameDraws)
{
    // A screen-sized buffer made at the start and dropped at the first frame costs the start
    // its filling; the first frame's is 1.5 x the panel.
    Harness h;
    h.loop.panelSize = [](int& width, int& height) { width = 400, height = 300; };
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    const PresentParameters& made = h.d3d->lastParams;
    EXPECT_LE(made.BackBufferWidth * made.BackBufferHeight, 600 * 450);
    EXPECT_EQ(h.loop.PresentParams().BackBufferHeight, 1620);  // the overlay's proportions stay the screen's
    ASSERT_EQ(h.loop.RenderFrame(), S_OK);
    EXPECT_EQ(h.Device()->BackBufferWidth(), 600);
    EXPECT_EQ(h.Device()->BackBufferHeight(), 450);
}

TEST(FrameLoop, IdleDrawsOnlyWhileActive)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    EXPECT_FALSE(h.loop.Idle());  // not active: asks again, draws nothing
    EXPECT_EQ(h.Presents(), 0);
    h.loop.RenderActive = true;
    EXPECT_FALSE(h.loop.Idle());
    EXPECT_FALSE(h.loop.Idle());
    EXPECT_EQ(h.Presents(), 2);
    h.loop.RenderActive = false;  // minimised
    EXPECT_FALSE(h.loop.Idle());
    EXPECT_EQ(h.Presents(), 2);
}

TEST(FrameLoop, LostDeviceWaitsThenIsRecreated)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    h.loop.RenderActive = true;
    RecordingDevice* first = h.Device();

    first->cooperativeLevel = D3DERR_DEVICELOST;
    EXPECT_TRUE(h.loop.Idle());  // waits for the next event
    EXPECT_EQ(first->presentCount, 0);

    first->cooperativeLevel = D3DERR_DEVICENOTRESET;
    EXPECT_FALSE(h.loop.Idle());
    ASSERT_NE(h.Device(), nullptr);
    EXPECT_NE(h.loop.D3D(), nullptr);
    EXPECT_EQ(h.fontsCreated, 1);
    EXPECT_EQ(h.Device()->presentCount, 1);  // the frame went to the new device
    EXPECT_EQ(h.Device()->stream, h.loop.GetVertexBuffer());
}

TEST(FrameLoop, FailedRecreationNeverUsesAMissingDevice)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    h.loop.RenderActive = true;
    h.Device()->cooperativeLevel = D3DERR_DEVICENOTRESET;
    h.configure = [](RecordingDirect3D& d) { d.createResult = D3DERR_NOTAVAILABLE; };
    EXPECT_TRUE(h.loop.Idle());
    EXPECT_EQ(h.loop.GetDevice(), nullptr);
    EXPECT_TRUE(h.loop.Idle());  // still nothing to draw with, and no crash
    EXPECT_EQ(h.fontsCreated, 0);

    h.configure = nullptr;  // the platform recovers
    EXPECT_FALSE(h.loop.Idle());
    ASSERT_NE(h.Device(), nullptr);
    EXPECT_EQ(h.Device()->presentCount, 1);
}

TEST(FrameLoop, FrameSetsStatesDrawsAndPresents)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    int afterPresent = 0;
    h.loop.panelSize = [](int& w, int& height) { w = 640, height = 320; };
    h.loop.afterPresent = [&] { ++afterPresent; };
    Params.BackColor = 0xFF123456;
    h.Device()->ClearRecord();
    h.loop.RenderFrame();

    RecordingDevice* d = h.Device();
    EXPECT_EQ(d->clearColor, 0xFF123456u);
    EXPECT_EQ(d->calls.front().kind, RecordedCall::Kind::Clear);
    EXPECT_EQ(d->State(D3DRS_SRCBLEND), static_cast<uint32_t>(D3DBLEND_BLENDFACTOR));
    EXPECT_EQ(d->State(D3DRS_DESTBLEND), static_cast<uint32_t>(D3DBLEND_INVBLENDFACTOR));
    EXPECT_EQ(d->State(D3DRS_ANTIALIASEDLINEENABLE), 1u);
    EXPECT_EQ(d->State(D3DRS_ALPHABLENDENABLE), 0u);  // switched off again before the overlay
    EXPECT_FALSE(d->draws.empty());
    EXPECT_EQ(d->presentCount, 1);
    EXPECT_EQ(afterPresent, 1);
    EXPECT_EQ(d->sceneDepth, 0);
    // The projection follows the panel: 2 / width.
    EXPECT_FLOAT_EQ(d->transforms[D3DTS_PROJECTION].m[0][0], 2.0f / 640);
    EXPECT_FLOAT_EQ(d->transforms[D3DTS_PROJECTION].m[1][1], 2.0f / 320);
}

TEST(FrameLoop, FailedClearSkipsTheFrame)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    int afterPresent = 0;
    h.loop.afterPresent = [&] { ++afterPresent; };
    h.Device()->clearResult = E_FAIL;
    h.Device()->ClearRecord();
    EXPECT_EQ(h.loop.RenderFrame(), E_FAIL);
    EXPECT_TRUE(h.Device()->calls.empty());
    EXPECT_EQ(afterPresent, 0);
}

TEST(FrameLoop, FailingStepEndsTheSceneWithoutPresenting)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    int afterPresent = 0;
    std::string reported;
    h.loop.afterPresent = [&] { ++afterPresent; };
    h.loop.reportError = [&](const std::string& m) { reported = m; };
    h.loop.drawOverlay = [] { throw std::runtime_error("overlay broke"); };
    h.loop.RenderFrame();
    EXPECT_EQ(h.Device()->sceneDepth, 0);
    EXPECT_EQ(h.Device()->calls.back().kind, RecordedCall::Kind::EndScene);
    EXPECT_EQ(h.Device()->presentCount, 0);
    EXPECT_EQ(afterPresent, 0);
    EXPECT_EQ(reported, "overlay broke");

    h.loop.drawOverlay = nullptr;  // the next pass draws a whole frame again
    h.loop.RenderFrame();
    EXPECT_EQ(h.Device()->presentCount, 1);
}

TEST(FrameLoop, DefaultTexturesLoadWhatIsThereAndOutliveTheDevice)
{
    Harness h;
    ASSERT_EQ(h.loop.InitDevice(), S_OK);
    QTemporaryDir dir;
    const std::string folder = (dir.path() + "/").toStdString();
    const SceneTextures& textures = h.loop.Textures().Textures();

    h.loop.Textures().LoadDefaults(folder);  // none of the files exists
    for (const SceneTextureRow& row : SceneTextureRows) EXPECT_EQ(textures[row.id], nullptr) << row.key;

    for (const char* name : {"PipeTexture.jpg", "UnitTexture.jpg"}) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture");
    }
    h.loop.Textures().LoadDefaults(folder);
    ASSERT_NE(textures[SceneTexture::Pipe], nullptr);
    EXPECT_EQ(static_cast<RecordedTexture*>(textures[SceneTexture::Pipe].get())->path, folder + "PipeTexture.jpg");
    EXPECT_NE(textures[SceneTexture::Unit], nullptr);
    EXPECT_EQ(textures[SceneTexture::W], nullptr);

    // A frame with some slots empty draws the same scene, untextured there.
    h.loop.RenderActive = true;
    EXPECT_FALSE(h.loop.Idle());
    EXPECT_EQ(h.Presents(), 1);

    // A device made anew draws with the textures loaded before, as they live in its share group.
    const TextureRef unit = textures[SceneTexture::Unit];
    h.Device()->cooperativeLevel = D3DERR_DEVICENOTRESET;
    EXPECT_FALSE(h.loop.Idle());
    EXPECT_EQ(textures[SceneTexture::Unit], unit);
    const auto& draws = h.Device()->draws;
    EXPECT_TRUE(
        std::any_of(draws.begin(), draws.end(), [&](const RecordedDraw& d) { return d.texture == unit.get(); }));
}

}  // namespace
