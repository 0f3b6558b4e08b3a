// Pixels drawn by the OpenGL device and shown by the panel's window, read back and checked.
// Needs an X display (xcb platform) with OpenGL 3.3.
#include "app/ModelExport.h"
#include "platform/D3DXMath.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"
#include "platform/gl/PanelWindow.h"

#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace d3d;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr uint32_t kSceneFVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr D3DCOLOR kBackground = D3DCOLOR_XRGB(0, 0, 0);

struct Vertex {
    float x, y, z, nx, ny, nz, u, v;
};

Vertex At(float x, float y, float z) { return {x, y, z, 0, 0, 0, 0, 0}; }

// A point of the picture: column from the left, row from the top, and texture coordinates.
struct PixelPoint {
    float column, row, u = 0, v = 0;
};

D3DMATERIAL9 EmissiveMaterial(float r, float g, float b)
{
    D3DMATERIAL9 m;
    m.Emissive = {r, g, b, 0};
    m.Power = 1;
    return m;
}

int Red(uint32_t pixel) { return int((pixel >> 16) & 0xFF); }
int Green(uint32_t pixel) { return int((pixel >> 8) & 0xFF); }
int Blue(uint32_t pixel) { return int(pixel & 0xFF); }

::testing::AssertionResult ColourNear(uint32_t pixel, int r, int g, int b, int tolerance = 2)
{
    if (std::abs(Red(pixel) - r) <= tolerance && std::abs(Green(pixel) - g) <= tolerance &&
        std::abs(Blue(pixel) - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << Red(pixel) << ", " << Green(pixel) << ", " << Blue(pixel)
                                         << ") expected (" << r << ", " << g << ", " << b << ")";
}

// Corners of an axis-aligned rectangle of the picture, clockwise as seen on screen, with
// texture coordinates running from (u0, v0) at the top-left to (u1, v1) at the bottom-right.
std::vector<PixelPoint> Rectangle(float left, float top, float right, float bottom, float u0 = 0, float v0 = 0,
                                  float u1 = 1, float v1 = 1)
{
    return {{left, top, u0, v0}, {right, top, u1, v0}, {right, bottom, u1, v1}, {left, bottom, u0, v1}};
}

std::unique_ptr<Device> CreateDevice(int width, int height)
{
    GLDirect3D direct3d;
    PresentParameters params;
    params.BackBufferWidth = width;
    params.BackBufferHeight = height;
    std::unique_ptr<Device> device;
    EXPECT_EQ(S_OK, direct3d.CreateDevice(params, device));
    return device;
}

class GLDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Open(kWidth, kHeight); }

    // A device set up as the program sets it up: the front-view camera, depth on, lighting on.
    void Open(int width, int height)
    {
        buffer.reset();
        device.reset();
        device = CreateDevice(width, height);
        ASSERT_TRUE(device);
        ASSERT_EQ(S_OK, device->CreateVertexBuffer(401 * sizeof(Vertex), 0, kSceneFVF, buffer));
        device->SetStreamSource(0, buffer.get(), 0, sizeof(Vertex));
        device->SetFVF(kSceneFVF);
        device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        device->SetRenderState(D3DRS_LIGHTING, 1);
        device->SetRenderState(D3DRS_AMBIENT, 0);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_BLENDFACTOR);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVBLENDFACTOR);
        const D3DXVECTOR3 eye{0, 0, 5}, at{0, 0, 0}, up{0, 1, 0};
        D3DXMATRIX view, projection, world;
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        D3DXMatrixOrthoLH(&projection, float(width), float(height), 10000, -10000);
        D3DXMatrixIdentity(&world);
        device->SetTransform(D3DTS_VIEW, &view);
        device->SetTransform(D3DTS_PROJECTION, &projection);
        device->SetTransform(D3DTS_WORLD, &world);
        Restart(kBackground);
    }

    void Restart(D3DCOLOR background) { device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0); }

    // Draws scene-space vertices as one primitive.
    void DrawScene(D3DPRIMITIVETYPE type, const std::vector<Vertex>& vertices, const D3DMATERIAL9& material,
                   uint32_t cullMode = D3DCULL_NONE)
    {
        void* data = nullptr;
        ASSERT_EQ(S_OK, buffer->Lock(0, vertices.size() * sizeof(Vertex), &data, 0));
        std::memcpy(data, vertices.data(), vertices.size() * sizeof(Vertex));
        buffer->Unlock();
        device->SetMaterial(&material);
        device->SetRenderState(D3DRS_CULLMODE, cullMode);
        const uint32_t n = static_cast<uint32_t>(vertices.size());
        const uint32_t primitives = type == D3DPT_LINELIST ? n / 2 : type == D3DPT_LINESTRIP ? n - 1 : n - 2;
        ASSERT_EQ(S_OK, device->DrawPrimitive(type, 0, primitives));
    }

    // Draws a fan through picture points at scene depth z. The front view shows scene x
    // growing to the left and y upwards, with the origin at the picture's centre.
    void DrawFan(const std::vector<PixelPoint>& points, float z, const D3DMATERIAL9& material,
                 uint32_t cullMode = D3DCULL_NONE)
    {
        const float halfWidth = device->BackBufferWidth() / 2.0f, halfHeight = device->BackBufferHeight() / 2.0f;
        std::vector<Vertex> vertices;
        for (const PixelPoint& p : points)
            vertices.push_back({halfWidth - p.column, halfHeight - p.row, z, 0, 0, -1, p.u, p.v});
        DrawScene(D3DPT_TRIANGLEFAN, vertices, material, cullMode);
    }

    Surface Picture()
    {
        Surface surface;
        EXPECT_EQ(S_OK, device->GetBackBuffer(surface));
        return surface;
    }

    std::unique_ptr<Device> device;
    std::unique_ptr<VertexBuffer> buffer;
};

TEST_F(GLDeviceTest, ClearFillsTheWholeBackBufferOfTheRequestedSize)
{
    Open(72, 40);
    Restart(D3DCOLOR_XRGB(0x33, 0x66, 0x99));
    const Surface picture = Picture();
    ASSERT_EQ(72, picture.width);
    ASSERT_EQ(40, picture.height);
    ASSERT_EQ(std::size_t(72 * 40), picture.pixels.size());
    for (uint32_t pixel : picture.pixels) ASSERT_EQ(0xFF336699u, pixel);
}

TEST_F(GLDeviceTest, FrontViewShowsXToTheLeftAndYUp)
{
    const D3DMATERIAL9 red = EmissiveMaterial(1, 0, 0), green = EmissiveMaterial(0, 1, 0);
    // Squares of 6 x 6 around scene (30, 0) and (0, 30).
    DrawScene(D3DPT_TRIANGLEFAN, {At(27, -3, 0), At(33, -3, 0), At(33, 3, 0), At(27, 3, 0)}, red);
    DrawScene(D3DPT_TRIANGLEFAN, {At(-3, 27, 0), At(3, 27, 0), At(3, 33, 0), At(-3, 33, 0)}, green);
    const Surface picture = Picture();
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_TRUE(ColourNear(picture.At(cx - 30, cy), 255, 0, 0));
    EXPECT_TRUE(ColourNear(picture.At(cx + 30, cy), 0, 0, 0));
    EXPECT_TRUE(ColourNear(picture.At(cx, cy - 30), 0, 255, 0));
    EXPECT_TRUE(ColourNear(picture.At(cx, cy + 30), 0, 0, 0));
}

TEST_F(GLDeviceTest, FrontViewClipsAtTheNearAndFarPlanes)
{
    // Depth runs (9995 + z) / 20000 from the near plane to the far one.
    const std::pair<float, bool> cases[] = {{-9990, true}, {-10000, false}, {10000, true}, {10010, false}};
    for (const auto& [z, shows] : cases) {
        Restart(kBackground);
        DrawFan(Rectangle(40, 30, 120, 90), z, EmissiveMaterial(1, 1, 1));
        EXPECT_EQ(shows, Red(Picture().At(80, 60)) == 255) << "z " << z;
    }
}

TEST_F(GLDeviceTest, CullModeRemovesTrianglesByTheirWindingOnScreen)
{
    struct Case {
        bool clockwise;
        uint32_t cullMode;
        bool shows;
    };
    const Case cases[] = {
        {true, D3DCULL_CW, false}, {true, D3DCULL_CCW, true},   {true, D3DCULL_NONE, true},
        {false, D3DCULL_CW, true}, {false, D3DCULL_CCW, false}, {false, D3DCULL_NONE, true},
    };
    for (const Case& c : cases) {
        Restart(kBackground);
        std::vector<PixelPoint> fan = Rectangle(40, 30, 120, 90);
        if (!c.clockwise) fan = {fan[0], fan[3], fan[2], fan[1]};
        DrawFan(fan, 0, EmissiveMaterial(1, 1, 1), c.cullMode);
        const uint32_t centre = Picture().At(80, 60);
        EXPECT_EQ(c.shows, Red(centre) == 255)
            << (c.clockwise ? "clockwise" : "counter-clockwise") << " fan, cull mode " << c.cullMode;
    }
}

TEST_F(GLDeviceTest, BlendingMixesByTheBlendFactorWhileEnabled)
{
    DrawFan(Rectangle(20, 20, 140, 100), 10, EmissiveMaterial(1, 0, 0));
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_BLENDFACTOR, D3DCOLOR_ARGB(64, 64, 64, 64));
    DrawFan(Rectangle(30, 30, 70, 90), 0, EmissiveMaterial(0, 1, 0));
    // Each channel of the factor weighs its own channel: white over black shows the factor.
    device->SetRenderState(D3DRS_BLENDFACTOR, D3DCOLOR_ARGB(255, 40, 120, 200));
    DrawFan(Rectangle(145, 5, 155, 15), 0, EmissiveMaterial(1, 1, 1));
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    DrawFan(Rectangle(90, 30, 130, 90), 0, EmissiveMaterial(0, 1, 0));

    const Surface picture = Picture();
    EXPECT_TRUE(ColourNear(picture.At(50, 60), 191, 64, 0)) << "green at 64/255 over red";
    EXPECT_TRUE(ColourNear(picture.At(150, 10), 40, 120, 200));
    EXPECT_TRUE(ColourNear(picture.At(110, 60), 0, 255, 0)) << "blending switched off";
}

TEST_F(GLDeviceTest, NearerSurfaceWinsWhateverTheOrder)
{
    struct Case {
        float firstZ, secondZ;
        bool depthTest;
        bool secondShows;
    };
    // Larger scene z lies farther from the viewer; equal depth lets the later surface through.
    const Case cases[] = {
        {-5, 5, true, false},
        {5, -5, true, true},
        {2, 2, true, true},
        {-5, 5, false, true},
    };
    for (const Case& c : cases) {
        device->SetRenderState(D3DRS_ZENABLE, c.depthTest ? D3DZB_TRUE : D3DZB_FALSE);
        Restart(kBackground);
        DrawFan(Rectangle(40, 30, 120, 90), c.firstZ, EmissiveMaterial(1, 0, 0));
        DrawFan(Rectangle(60, 40, 100, 80), c.secondZ, EmissiveMaterial(0, 0, 1));
        const uint32_t centre = Picture().At(80, 60);
        EXPECT_EQ(c.secondShows, Blue(centre) == 255)
            << "z " << c.firstZ << " then " << c.secondZ << (c.depthTest ? "" : " without depth test");
    }
}

// A 2 x 2 picture: red, green on the top row; blue, white below.
QImage Checker()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return image;
}

TEST_F(GLDeviceTest, TextureIsModulatedByTheEmissiveColourAndWraps)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("checker.png");
    ASSERT_TRUE(Checker().save(path));
    TextureRef texture;
    ASSERT_EQ(S_OK, device->CreateTextureFromFile(path.toStdString(), texture));
    ASSERT_TRUE(texture);
    EXPECT_EQ(2, texture->Width());
    EXPECT_EQ(2, texture->Height());
    // An export of the scene embeds the picture the texture shows.
    EXPECT_EQ(ShownTextureImage(texture.get()).convertToFormat(QImage::Format_RGB32),
              Checker().convertToFormat(QImage::Format_RGB32));

    device->SetTexture(0, texture.get());
    DrawFan(Rectangle(20, 20, 60, 60), 0, EmissiveMaterial(1, 0.5f, 1));
    // u from 0 to 2 repeats the picture across.
    DrawFan(Rectangle(80, 20, 160, 60, 0, 0, 2, 1), 0, EmissiveMaterial(1, 1, 1));
    device->SetTexture(0, nullptr);
    DrawFan(Rectangle(20, 80, 60, 110), 0, EmissiveMaterial(0.5f, 0.5f, 0.5f));

    const Surface picture = Picture();
    EXPECT_TRUE(ColourNear(picture.At(30, 30), 255, 0, 0));
    EXPECT_TRUE(ColourNear(picture.At(50, 30), 0, 128, 0));
    EXPECT_TRUE(ColourNear(picture.At(30, 50), 0, 0, 255));
    EXPECT_TRUE(ColourNear(picture.At(50, 50), 255, 128, 255));
    const int columns[] = {90, 110, 130, 150};
    const int expectedRed[] = {255, 0, 255, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ColourNear(picture.At(columns[i], 30), expectedRed[i], 255 - expectedRed[i], 0))
            << "column " << columns[i];
    EXPECT_TRUE(ColourNear(picture.At(40, 95), 128, 128, 128)) << "texture unbound";
}

TEST_F(GLDeviceTest, TextureFilesLoadInCommonFormatsAndBadOnesFailCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Checker().save(dir.filePath("checker.bmp")));
    ASSERT_TRUE(Checker().scaled(8, 8).save(dir.filePath("checker.jpg")));
    QFile broken(dir.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8\xFF\xE0 this is not a picture");
    broken.close();

    struct Case {
        const char* name;
        bool loads;
        int width;
    };
    const Case cases[] = {
        {"checker.bmp", true, 2}, {"checker.jpg", true, 8}, {"broken.jpg", false, 0}, {"missing.png", false, 0}};
    for (const Case& c : cases) {
        TextureRef texture;
        ASSERT_EQ(S_OK, device->CreateTextureFromFile(dir.filePath("checker.bmp").toStdString(), texture));
        const HRESULT result = device->CreateTextureFromFile(dir.filePath(c.name).toStdString(), texture);
        EXPECT_EQ(c.loads, SUCCEEDED(result)) << c.name;
        EXPECT_EQ(c.loads, texture != nullptr) << c.name;
        if (texture) {
            EXPECT_EQ(c.width, texture->Width()) << c.name;
        }
    }
}

// A picture wider than the largest side a texture gets is scaled down in proportion when it
// is loaded; a refused file says why.
TEST_F(GLDeviceTest, TextureLoadBoundsTheSizeAndGivesReasons)
{
    QTemporaryDir dir;
    QImage wide(5000, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(dir.filePath("wide.png")));
    TextureRef texture;
    std::string notice = "stale";
    ASSERT_EQ(S_OK, device->CreateTextureFromFile(dir.filePath("wide.png").toStdString(), texture, &notice));
    ASSERT_TRUE(texture);
    EXPECT_LE(texture->Width(), GLDevice::MaxTextureSide);
    EXPECT_EQ(texture->Height(), qRound(20.0 * texture->Width() / 5000));
    EXPECT_EQ(notice, "");

    EXPECT_TRUE(FAILED(device->CreateTextureFromFile(dir.filePath("missing.png").toStdString(), texture, &notice)));
    EXPECT_FALSE(texture);
    EXPECT_EQ(notice, "файл не найден");
}

TEST_F(GLDeviceTest, TextureOutlivesItsDeviceAndItsContext)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Checker().save(dir.filePath("checker.png")));
    TextureRef texture;
    ASSERT_EQ(S_OK, device->CreateTextureFromFile(dir.filePath("checker.png").toStdString(), texture));

    Open(kWidth, kHeight);  // the first device is released here
    device->SetTexture(0, texture.get());
    DrawFan(Rectangle(20, 20, 60, 60), 0, EmissiveMaterial(1, 1, 1));
    const Surface picture = Picture();
    EXPECT_TRUE(ColourNear(picture.At(30, 30), 255, 0, 0));
    EXPECT_TRUE(ColourNear(picture.At(50, 50), 255, 255, 255));

    device->SetTexture(0, nullptr);
    if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->doneCurrent();
    texture.reset();
    EXPECT_EQ(nullptr, QOpenGLContext::currentContext());
    EXPECT_EQ(S_OK, device->TestCooperativeLevel());
}

TEST_F(GLDeviceTest, LinesKeepOnePixelOfWeightWithSoftEdgesWhenAntialiased)
{
    struct Case {
        bool antialiased;
        uint32_t blend;  // blend factor of every channel; 0 leaves blending off
        int lowestWeight, highestWeight;
    };
    // Weight: the brightness summed across a horizontal line, 255 for one full pixel.
    const Case cases[] = {{false, 0, 255, 255}, {true, 0, 230, 340}, {true, 128, 115, 170}};
    for (const Case& c : cases) {
        Restart(kBackground);
        device->SetRenderState(D3DRS_ANTIALIASEDLINEENABLE, c.antialiased);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, c.blend != 0);
        device->SetRenderState(D3DRS_BLENDFACTOR, D3DCOLOR_ARGB(c.blend, c.blend, c.blend, c.blend));
        DrawScene(D3DPT_LINELIST, {At(-50, 0.5f, 0), At(50, 0.5f, 0)}, EmissiveMaterial(1, 1, 1));
        DrawScene(D3DPT_LINESTRIP, {At(-60, -10, 0), At(60, -40, 0)}, EmissiveMaterial(1, 1, 1));
        const Surface picture = Picture();
        const int row = kHeight / 2 - 1;  // the line runs through the middle of this row
        int weight = 0;
        for (int y = row - 3; y <= row + 3; ++y) {
            weight += Red(picture.At(80, y));
            if (std::abs(y - row) <= 1) continue;
            EXPECT_EQ(0, Red(picture.At(80, y))) << "row " << y;
        }
        EXPECT_GE(weight, c.lowestWeight) << (c.antialiased ? "antialiased" : "plain") << " blend " << c.blend;
        EXPECT_LE(weight, c.highestWeight) << (c.antialiased ? "antialiased" : "plain") << " blend " << c.blend;
        EXPECT_EQ(0, Red(picture.At(10, row))) << "past the line's end";

        bool partlyCovered = false;
        for (int y = 60; y < 110; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int v = Red(picture.At(x, y));
                if (v > 0 && v < 255 && v != int(c.blend)) partlyCovered = true;
            }
        EXPECT_EQ(c.antialiased, partlyCovered) << "soft edges of the slanted line";
    }
}

TEST_F(GLDeviceTest, OverlayTextStaysInItsRectangleInItsColourAndLeavesDrawingIntact)
{
    Restart(D3DCOLOR_XRGB(255, 255, 255));
    std::unique_ptr<OverlayFont> font;
    ASSERT_EQ(S_OK, device->CreateFont(-20, 700, "Arial", font));
    const RECT rect{5, 5, 105, 95};
    font->DrawText("FPS=12.34 words that need several lines", rect, DT_WORDBREAK, D3DCOLOR_XRGB(200, 0, 0));
    // Drawing goes on as before the text: depth, culling and material all still apply.
    DrawFan(Rectangle(120, 80, 150, 110), 0, EmissiveMaterial(0, 0, 1), D3DCULL_CCW);

    const Surface picture = Picture();
    bool textColour = false;
    int lowestInkRow = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.At(x, y);
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            const bool ink = Green(p) < 200;
            if (x >= 120 && y >= 80) continue;  // the square drawn after the text
            if (!inside) {
                ASSERT_FALSE(ink) << "ink outside the rectangle at " << x << ", " << y;
                continue;
            }
            if (ink) lowestInkRow = y;
            if (ColourNear(p, 200, 0, 0, 12)) textColour = true;
        }
    EXPECT_TRUE(textColour);
    EXPECT_GT(lowestInkRow, rect.top + 40) << "the words wrap onto further lines";
    EXPECT_TRUE(ColourNear(picture.At(135, 95), 0, 0, 255));
}

// The panel's window, both ways of showing; pictures come back drawn once more at its size.
class PanelWindowTest : public GLDeviceTest, public ::testing::WithParamInterface<PanelWindow::Presentation> {
protected:
    QImage Show(GLDevice* source, int width, int height)
    {
        window.SetSource(source);
        window.resize(width, height);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.Grab();
    }

    PanelWindow window{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Presentations, PanelWindowTest,
                         ::testing::Values(PanelWindow::Presentation::OpenGL, PanelWindow::Presentation::Processor),
                         [](const auto& info) {
                             return info.param == PanelWindow::Presentation::OpenGL ? "OpenGL" : "Processor";
                         });

TEST_P(PanelWindowTest, WithoutSourceShowsBlack)
{
    const QImage image = Show(nullptr, 40, 30);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qRgb(0, 0, 0), image.pixel(x, y) | 0xFF000000u);
}

TEST_P(PanelWindowTest, ShrunkPictureKeepsThinLinesWholeAndTheCornersInPlace)
{
    Restart(D3DCOLOR_XRGB(255, 255, 255));
    const D3DMATERIAL9 black = EmissiveMaterial(0, 0, 0);
    DrawFan(Rectangle(0, 60, 160, 61), 0, black);  // one picture row
    DrawFan(Rectangle(84, 0, 85, 120), 0, black);  // one picture column
    DrawFan(Rectangle(0, 0, 16, 16), 0, EmissiveMaterial(1, 0, 0));
    device->Present();

    // Each window pixel averages the back-buffer pixels under it, so a line one back-buffer
    // pixel thick darkens every window pixel along it by one part in the scale.
    const QSize sizes[] = {{40, 30}, {10, 8}};  // scales 4 x 4; 16 x 15
    for (const QSize& size : sizes) {
        const QImage image = Show(static_cast<GLDevice*>(device.get()), size.width(), size.height());
        ASSERT_EQ(size, image.size());
        const int scaleX = kWidth / size.width(), scaleY = kHeight / size.height();
        const int lineRow = 60 / scaleY, lineColumn = 84 / scaleX;
        for (int x = 0; x < size.width(); ++x) {
            if (x == lineColumn) continue;  // where the two lines cross
            EXPECT_NEAR(255 - 255 / scaleY, qGreen(image.pixel(x, lineRow)), 3)
                << size.width() << " wide, column " << x;
        }
        for (int y = 0; y < size.height(); ++y) {
            if (y == lineRow) continue;
            EXPECT_NEAR(255 - 255 / scaleX, qGreen(image.pixel(lineColumn, y)), 3)
                << size.width() << " wide, row " << y;
        }
        EXPECT_EQ(qRgb(255, 255, 255), image.pixel(size.width() - 1, size.height() - 1) | 0xFF000000u);
        EXPECT_EQ(qRgb(255, 0, 0), image.pixel(0, 0) | 0xFF000000u);
    }
}

// What reaches the display, read back from it: only the processor's way, whose pictures go on
// Qt's own connection to the display (OpenGL's swap goes on the renderer's, in no order with a
// read on Qt's).
class PanelOnScreenTest : public PanelWindowTest {};
INSTANTIATE_TEST_SUITE_P(Presentations, PanelOnScreenTest, ::testing::Values(PanelWindow::Presentation::Processor),
                         [](const auto&) { return "Processor"; });

TEST_P(PanelOnScreenTest, TheScreenShowsWhatTheWindowDrew)
{
    Restart(D3DCOLOR_XRGB(40, 160, 220));
    DrawFan(Rectangle(0, 0, 80, 60), 0, EmissiveMaterial(1, 1, 0));  // the top-left quarter
    device->Present();
    const QImage drawn = Show(static_cast<GLDevice*>(device.get()), 53, 41);
    window.ShowBackBuffer();
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), onScreen.size());
    EXPECT_EQ(qRgb(255, 255, 0), onScreen.pixel(0, 0));
    EXPECT_EQ(qRgb(40, 160, 220), onScreen.pixel(52, 40));
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) ASSERT_EQ(drawn.pixel(x, y), onScreen.pixel(x, y)) << x << ", " << y;
}

TEST_P(PanelWindowTest, LineOneWindowPixelWideShowsAtFullStrength)
{
    // The program's proportions: the back buffer has 1.5 pixels for each window pixel, and a
    // line is drawn a third wider than a window pixel.
    Open(150, 120);
    Restart(D3DCOLOR_XRGB(216, 216, 216));
    device->SetRenderState(D3DRS_ANTIALIASEDLINEENABLE, 1);
    device->SetLineWidth(2.0f);
    const D3DMATERIAL9 darkRed = EmissiveMaterial(128 / 255.0f, 0, 0);
    // Scene y = 18 is back-buffer row 42 (the centre is at 60): window row 28 covers rows 42 to 43.5.
    DrawScene(D3DPT_LINELIST, {At(-70, 17, 0), At(70, 17, 0)}, darkRed);
    device->Present();
    const QImage image = Show(static_cast<GLDevice*>(device.get()), 100, 80);
    for (int x = 5; x < 95; x += 7) {
        const QRgb pixel = image.pixel(x, 28);
        EXPECT_NEAR(qRed(pixel), 128, 6) << "column " << x;
        EXPECT_NEAR(qGreen(pixel), 0, 6) << "column " << x;
    }
}

TEST_P(PanelWindowTest, AtTheFrameLoopsProportionEachPixelIsTheExactBoxOfItsTexels)
{
    // One-texel lines in two colours on grey, every few rows and columns, so that they fall on
    // both kinds of footprint (a whole texel then half of one, and the other way round). An odd
    // window size has half a texel over at the far edge (right, top), left out.
    const struct {
        QSize window, texels;
    } cases[] = {{{100, 80}, {150, 120}}, {{101, 81}, {152, 122}}};
    for (const auto& c : cases) {
        Open(c.texels.width(), c.texels.height());
        Restart(D3DCOLOR_XRGB(90, 90, 90));
        device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
        for (int row = 1; row < c.texels.height(); row += 4)
            DrawFan(Rectangle(0, row, c.texels.width(), row + 1), 0, EmissiveMaterial(1, 0.5f, 0));
        for (int column = 2; column < c.texels.width(); column += 5)
            DrawFan(Rectangle(column, 0, column + 1, c.texels.height()), 0, EmissiveMaterial(0, 0.25f, 1));
        device->Present();
        const Surface texels = Picture();
        const QImage image = Show(static_cast<GLDevice*>(device.get()), c.window.width(), c.window.height());
        ASSERT_EQ(c.window, image.size());

        // The footprints run from the bottom-left corner, as OpenGL counts; the picture's rows
        // from the top.
        const auto share = [](double low, int texel) {
            return std::max(0.0, std::min(low + 1.5, texel + 1.0) - std::max(low, double(texel)));
        };
        int wrong = 0;
        for (int y = 0; y < c.window.height(); ++y)
            for (int x = 0; x < c.window.width(); ++x) {
                const double low = 1.5 * x, lowUp = 1.5 * (c.window.height() - 1 - y);
                double sum[3] = {};
                for (int up = int(lowUp); up < lowUp + 1.5; ++up)
                    for (int across = int(low); across < low + 1.5; ++across) {
                        const double w = share(low, across) * share(lowUp, up) / 2.25;
                        const uint32_t texel = texels.At(across, c.texels.height() - 1 - up);
                        sum[0] += w * Red(texel), sum[1] += w * Green(texel), sum[2] += w * Blue(texel);
                    }
                const QRgb shown = image.pixel(x, y);
                if (std::abs(qRed(shown) - sum[0]) > 2 || std::abs(qGreen(shown) - sum[1]) > 2 ||
                    std::abs(qBlue(shown) - sum[2]) > 2) {
                    if (++wrong <= 3)
                        ADD_FAILURE() << c.window.width() << "x" << c.window.height() << " (" << x << ", " << y
                                      << "): shown (" << qRed(shown) << ", " << qGreen(shown) << ", " << qBlue(shown)
                                      << "), the box (" << sum[0] << ", " << sum[1] << ", " << sum[2] << ")";
                }
            }
        EXPECT_EQ(wrong, 0) << c.window.width() << "x" << c.window.height();
    }
}

}  // namespace
