// Scene drawing on the OpenGL device: the translucency of what the drawing code draws,
// read back from the back buffer.
#include "draw/FixedMaterials.h"
#include "draw/Pipe.h"
#include "draw/VertexStream.h"
#include "engine/Camera.h"
#include "model/Params.h"
#include "platform/gl/GLDirect3D.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace d3d;

namespace {

constexpr int Size = 200;

int Red(uint32_t pixel) { return int((pixel >> 16) & 0xFF); }

class ScenePixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        FillFixedMaterials();
        GLDirect3D direct3d;
        PresentParameters params;
        params.BackBufferWidth = params.BackBufferHeight = Size;
        ASSERT_EQ(direct3d.CreateDevice(params, device), S_OK);
        ASSERT_EQ(device->CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, buffer), S_OK);
        device->SetStreamSource(0, buffer.get(), 0, sizeof(SceneVertex));
        device->SetFVF(SceneVertexFVF);
        device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        device->SetRenderState(D3DRS_LIGHTING, 1);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_BLENDFACTOR);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVBLENDFACTOR);
    }
    void TearDown() override { Params = Parameters{}; }

    // The camera of the view parameters in the store.
    void SetCamera()
    {
        const D3DXMATRIX world = BuildWorldMatrix(Params), view = BuildViewMatrix();
        const D3DXMATRIX proj = BuildProjectionMatrix(Size, Size);
        device->SetTransform(D3DTS_WORLD, &world);
        device->SetTransform(D3DTS_VIEW, &view);
        device->SetTransform(D3DTS_PROJECTION, &proj);
    }

    // Looks down on the pipe from +y: scene x to the left, scene z up the picture, centred
    // on z = 10, 8 pixels a millimetre.
    void SetTopView()
    {
        Params.RotX = Params.RotZ = 0;
        Params.RotY = 100;
        Params.ShiftY = 0;
        Params.ShiftZ = 10;
        Params.ViewScale = 8;
        SetCamera();
    }

    std::unique_ptr<Device> device;
    std::unique_ptr<VertexBuffer> buffer;
};

TEST_F(ScenePixelsTest, LineBehindATranslucentPipeShowsInProportionToTheOpacity)
{
    SetTopView();
    for (int alpha : {39, 127, 255}) {
        device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_XRGB(128, 128, 128), 1.0f, 0);
        device->BeginScene();

        // A black band of lines across the picture at z = 10, on the pipe axis (below the
        // pipe's top as seen from above).
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        device->SetMaterial(&MatBlack);
        device->SetTexture(0, nullptr);
        for (int i = -8; i <= 8; ++i) {
            const float z = 10 + i * 0.0625f;
            DrawLine(device.get(), buffer.get(), -40, 0, z, 40, 0, z);
        }

        // The upper 60 degrees of a white pipe of radius 10 from z = 0 to 20 over it.
        D3DMATERIAL9 white{};
        white.Emissive = {1, 1, 1, 1};
        device->SetMaterial(&white);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        DrawPipeSurface(device.get(), buffer.get(), alpha, 10, 60, 0, 20);
        device->EndScene();

        Surface picture;
        ASSERT_EQ(device->GetBackBuffer(picture), S_OK);
        const int centre = Size / 2;
        const float a = alpha / 255.0f;
        // Line under the pipe: the pipe's share of white over black.
        EXPECT_NEAR(Red(picture.At(centre, centre)), 255 * a, 3) << "alpha " << alpha;
        // Background under the pipe, off the line: white over grey.
        EXPECT_NEAR(Red(picture.At(centre, centre - 40)), 255 * a + 128 * (1 - a), 3) << "alpha " << alpha;
        // Line beside the pipe (|x| > 5 mm): plain black.
        EXPECT_NEAR(Red(picture.At(centre + 60, centre)), 0, 3) << "alpha " << alpha;
    }
}

TEST_F(ScenePixelsTest, LinesLyingOnASurfaceShowWhole)
{
    // An oblique look at an opaque white pipe with black arcs around it on its surface, drawn
    // after it as the pipe's end arcs are: without a depth offset they break into dashes. The
    // whole sector faces the viewer, so no arc is really behind the surface.
    Params.RotX = 0;
    Params.RotY = 40;
    Params.RotZ = 0;
    Params.ShiftY = 5;
    Params.ShiftZ = 10;
    Params.ViewScale = 6;
    SetCamera();
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_XRGB(128, 128, 128), 1.0f, 0);
    device->BeginScene();
    D3DMATERIAL9 white{};
    white.Emissive = {1, 1, 1, 1};
    device->SetMaterial(&white);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    DrawPipeSurface(device.get(), buffer.get(), 255, 10, 120, 0, 20);
    device->SetMaterial(&MatBlack);
    for (float z : {5.0f, 10.0f, 15.0f}) DrawPipeArc(device.get(), buffer.get(), 10, 120, z);
    device->EndScene();

    // Where an arc is drawn alone (on the grey background), and where the pipe shows it.
    Surface picture;
    ASSERT_EQ(device->GetBackBuffer(picture), S_OK);
    Surface arcsAlone;
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_XRGB(255, 255, 255), 1.0f, 0);
    for (float z : {5.0f, 10.0f, 15.0f}) DrawPipeArc(device.get(), buffer.get(), 10, 120, z);
    ASSERT_EQ(device->GetBackBuffer(arcsAlone), S_OK);
    int arcPixels = 0, hidden = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (Red(arcsAlone.At(x, y)) > 40) continue;  // not a solid pixel of an arc
            ++arcPixels;
            hidden += Red(picture.At(x, y)) > 100 ? 1 : 0;
        }
    ASSERT_GT(arcPixels, 200);
    EXPECT_EQ(hidden, 0) << "of " << arcPixels << " arc pixels";
}

}  // namespace
