#include "draw/FixedMaterials.h"
#include "draw/Pipe.h"
#include "draw/SceneTextures.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace d3d;

namespace {

constexpr double TruePi = 3.14159265358979323846;

class PipeTest : public ::testing::Test {
protected:
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    std::shared_ptr<RecordedTexture> texture = std::make_shared<RecordedTexture>();
    SceneTextures textures;

    void SetUp() override
    {
        Params = Parameters{};
        FillFixedMaterials();
        Params.PipeMaterial.Emissive = {0.5f, 0.6f, 0.7f, 0};
        textures[SceneTexture::Pipe] = texture;
        device.CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, buffer);
        device.SetStreamSource(0, buffer.get(), 0, sizeof(SceneVertex));
        device.ClearRecord();
    }
};

TEST_F(PipeTest, SwitchedOffPipeTouchesNothing)
{
    for (Flag border : {Flag(0), Flag(1)}) {
        device.ClearRecord();
        Params.PipeView = 0;
        Params.PipeBorderView = border;
        DrawPipe(&device, buffer.get(), textures);
        EXPECT_TRUE(device.calls.empty()) << "border " << int(border);
    }
}

TEST_F(PipeTest, TwoBlendedSurfacesThenBlackArcsAtTheEndAndTheFront)
{
    Params.StartPipeHi = 1;
    Params.StartPipeLo = 3;
    Params.EndPipe = 42;
    Params.PipeInAlpha = 255;
    Params.PipeOutAlpha = 69;
    struct Row {
        D3DPRIMITIVETYPE type;
        uint32_t count;
        uint32_t cull;
        float radius;
        float zFirst, zSecond;  // heights of even and odd vertices
        bool blend;
        D3DCOLOR factor;
    };
    const Row rows[] = {
        {D3DPT_TRIANGLESTRIP, 360, D3DCULL_CW, 42, 3, 42, true, 0xFFFFFFFFu},
        {D3DPT_TRIANGLESTRIP, 360, D3DCULL_CCW, 42, 3, 42, true, 0xFFFFFFFFu},
        {D3DPT_TRIANGLESTRIP, 360, D3DCULL_CW, 48, 1, 42, true, 0x45454545u},
        {D3DPT_TRIANGLESTRIP, 360, D3DCULL_CCW, 48, 1, 42, true, 0x45454545u},
        {D3DPT_LINESTRIP, 180, D3DCULL_CW, 42, 42, 42, false, 0x45454545u},
        {D3DPT_LINESTRIP, 180, D3DCULL_CW, 48, 42, 42, false, 0x45454545u},
        {D3DPT_LINESTRIP, 180, D3DCULL_CW, 42, 3, 3, false, 0x45454545u},
        {D3DPT_LINESTRIP, 180, D3DCULL_CW, 48, 1, 1, false, 0x45454545u},
    };
    Params.PipeTextureView = 1;
    DrawPipe(&device, buffer.get(), textures);

    ASSERT_EQ(device.draws.size(), std::size(rows));
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        const Row& row = rows[k];
        const RecordedDraw& d = device.draws[k];
        const bool surface = row.type == D3DPT_TRIANGLESTRIP;
        EXPECT_EQ(d.type, row.type);
        EXPECT_EQ(d.startVertex, 0u);
        EXPECT_EQ(d.primitiveCount, row.count);
        EXPECT_EQ(d.cullMode, row.cull);
        EXPECT_EQ(d.alphaBlend, row.blend);
        if (surface) {
            EXPECT_EQ(d.blendFactor, row.factor);
        }
        EXPECT_EQ(d.material, surface ? Params.PipeMaterial : MatBlack);
        EXPECT_EQ(d.texture, surface ? texture.get() : nullptr);
        for (size_t i = 0; i < d.vertices.size(); ++i) {
            const RecordedVertex& v = d.vertices[i];
            EXPECT_NEAR(std::hypot(v.x, v.y), row.radius, 1e-4);
            EXPECT_EQ(v.z, i % 2 == 0 ? row.zFirst : row.zSecond);
            EXPECT_GT(v.y, 0);  // a 30° sector centred on +y
        }
    }
    EXPECT_EQ(device.material, MatBlack);
    EXPECT_EQ(device.texture, nullptr);
    EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(device.State(D3DRS_CULLMODE), uint32_t(D3DCULL_CW));
}

TEST_F(PipeTest, FrontArcsFollowTheBorderFlagButEndArcsAreAlwaysDrawn)
{
    Params.PipeBorderView = 0;
    DrawPipe(&device, buffer.get(), textures);
    ASSERT_EQ(device.draws.size(), 6u);
    EXPECT_EQ(device.draws[4].vertices.front().z, Params.EndPipe);
    EXPECT_EQ(device.draws[5].vertices.front().z, Params.EndPipe);
    EXPECT_NEAR(std::hypot(device.draws[4].vertices[0].x, device.draws[4].vertices[0].y), Params.RPipeIn, 1e-4);
    EXPECT_NEAR(std::hypot(device.draws[5].vertices[0].x, device.draws[5].vertices[0].y), Params.RPipe, 1e-4);
}

TEST_F(PipeTest, TextureIsBoundOnlyWhenSwitchedOnAndLoaded)
{
    struct Row {
        Flag view;
        bool loaded;
        bool bound;
    };
    const Row rows[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.view) + " " + std::to_string(row.loaded));
        device.ClearRecord();
        Params.PipeTextureView = row.view;
        textures[SceneTexture::Pipe] = row.loaded ? texture : nullptr;
        DrawPipe(&device, buffer.get(), textures);
        ASSERT_FALSE(device.draws.empty());
        EXPECT_EQ(device.draws[0].texture, row.bound ? texture.get() : nullptr);
    }
}

TEST_F(PipeTest, SurfaceRunsAcrossTheSectorWithSquareTexels)
{
    struct Row {
        float radius, fi, zStart, zEnd;
        double su, sv;
    };
    const Row rows[] = {
        {48, 180, 0, 49, 1, 49 / (48 * 180 * 3.14159 / 180)},  // arc longer than high: v about 0.325
        {10, 30, 1, 43, 10 * 30 * 3.14159 / 180 / 42, 1},  // higher than the arc
        {48, 90, 43, 1, 1, 42 / (48 * 90 * 3.14159 / 180)},  // height counts whichever end is lower
        {48, 30, 5, 5, 1, 0},  // no height: nothing to see
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("R " + std::to_string(row.radius) + " fi " + std::to_string(row.fi));
        device.ClearRecord();
        DrawPipeSurface(&device, buffer.get(), 100, row.radius, row.fi, row.zStart, row.zEnd);
        ASSERT_EQ(device.draws.size(), 2u);
        const auto& v = device.draws[0].vertices;
        ASSERT_EQ(v.size(), 362u);
        for (int i = 0; i <= 180; ++i) {
            const double theta = (i - 90) * row.fi / 180.0 * TruePi / 180.0;
            const RecordedVertex& a = v[2 * i];
            const RecordedVertex& b = v[2 * i + 1];
            EXPECT_NEAR(a.x, row.radius * std::sin(theta), 1e-3);
            EXPECT_NEAR(a.y, row.radius * std::cos(theta), 1e-3);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.z, row.zStart);
            EXPECT_EQ(b.z, row.zEnd);
            EXPECT_NEAR(a.nx, std::sin(theta), 1e-5);
            EXPECT_NEAR(a.ny, std::cos(theta), 1e-5);
            EXPECT_EQ(a.nz, 0);
            EXPECT_NEAR(a.tu, i * row.su / 180, 1e-5);
            EXPECT_EQ(a.tu, b.tu);
            EXPECT_EQ(a.tv, 0);
            EXPECT_NEAR(b.tv, row.sv, 1e-5);
        }
    }
}

TEST_F(PipeTest, FullTurnClosesSurfacesAndArcsAtTheBottom)
{
    Params.FiSector = 360;
    DrawPipe(&device, buffer.get(), textures);
    ASSERT_EQ(device.draws.size(), 8u);
    for (size_t k = 0; k < device.draws.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& v = device.draws[k].vertices;
        const float r = std::hypot(v.front().x, v.front().y);
        EXPECT_NEAR(v.front().x, v.back().x, 1e-3);
        EXPECT_NEAR(v.front().y, -r, 1e-6);
        EXPECT_NEAR(v.back().y, -r, 1e-6);
    }
    // The arcs' angles are taken in double precision: their ends sit where the double sine puts
    // them, a few millionths of a millimetre off the single-precision surfaces' ends.
    const auto& arc = device.draws[5].vertices;
    EXPECT_NEAR(arc.front().x, 48 * std::sin(-3.14159), 1e-7);
    EXPECT_NEAR(arc.back().x, 48 * std::sin(3.14159), 1e-7);
}

TEST_F(PipeTest, CollapsedOrInvertedInnerSurfaceStaysFinite)
{
    for (float radius : {0.0f, -5.0f}) {
        for (float zEnd : {1.0f, 42.0f}) {
            SCOPED_TRACE(std::to_string(radius) + " " + std::to_string(zEnd));
            device.ClearRecord();
            DrawPipeSurface(&device, buffer.get(), 69, radius, 30, 1, zEnd);
            ASSERT_EQ(device.draws.size(), 2u);
            for (const RecordedVertex& v : device.draws[0].vertices) {
                const float f[] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv};
                for (float x : f) EXPECT_TRUE(std::isfinite(x));
            }
        }
    }
}

}  // namespace
