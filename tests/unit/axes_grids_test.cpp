#include "draw/AxesAndGrids.h"
#include "draw/FixedMaterials.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace d3d;

namespace {

D3DMATERIAL9 Emissive(float r, float g, float b)
{
    D3DMATERIAL9 m{};
    m.Emissive = {r, g, b, 0};
    m.Power = 1;
    return m;
}

class AxesGridsTest : public ::testing::Test {
protected:
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    RecordedTexture leftoverTexture;

    void SetUp() override
    {
        Params = Parameters{};
        FillFixedMaterials();
        Params.NetMaterial = Emissive(0.2f, 0.3f, 0.4f);
        Params.AxesMaterial = Emissive(0.9f, 0.1f, 0.1f);
        device.CreateVertexBuffer(VertexBufferBytes, 0, SceneVertexFVF, buffer);
        device.SetStreamSource(0, buffer.get(), 0, sizeof(SceneVertex));
        // What an earlier drawing step might have left behind.
        device.SetTexture(0, &leftoverTexture);
        device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        device.ClearRecord();
    }

    void SetGrid(float step, float width, float height, float length)
    {
        Params.NetStep = step;
        Params.NetWidth = width;
        Params.NetHeight = height;
        Params.NetLength = length;
    }
    void SetFlags(bool xy, bool xz, bool yz)
    {
        Params.NetXYView = xy;
        Params.NetXZView = xz;
        Params.NetYZView = yz;
    }
};

// The coordinate plane a draw lies in: the one coordinate that is zero at every vertex.
std::string PlaneOf(const RecordedDraw& d)
{
    bool zeroX = true, zeroY = true, zeroZ = true;
    for (const RecordedVertex& v : d.vertices) {
        zeroX = zeroX && v.x == 0;
        zeroY = zeroY && v.y == 0;
        zeroZ = zeroZ && v.z == 0;
    }
    if (zeroZ && !zeroX && !zeroY) return "XY";
    if (zeroY && !zeroX && !zeroZ) return "XZ";
    if (zeroX && !zeroY && !zeroZ) return "YZ";
    return "?";
}

TEST_F(AxesGridsTest, EachPassDrawsTheWholeStepsThatFitUpToTwoHundredLines)
{
    struct Row {
        float step, extent;
        uint32_t lines;
    };
    // The large grid goes first: later, smaller grids must not draw its leftover vertices.
    const Row rows[] = {{0.5f, 2000, 200}, {48, 22, 1}, {2, 22, 12}, {5, 22, 5}, {22, 22, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + " extent " + std::to_string(row.extent));
        device.ClearRecord();
        SetGrid(row.step, row.extent, row.extent, row.extent);
        DrawGrids(&device, buffer.get());

        ASSERT_EQ(device.draws.size(), 10u);
        for (const RecordedDraw& d : device.draws) {
            EXPECT_EQ(d.type, D3DPT_LINELIST);
            EXPECT_EQ(d.startVertex, 0u);
            EXPECT_EQ(d.primitiveCount, row.lines);
            EXPECT_EQ(d.cullMode, D3DCULL_NONE);
            EXPECT_EQ(d.material, Params.NetMaterial);
            EXPECT_EQ(d.texture, nullptr);
            EXPECT_FALSE(d.alphaBlend);
        }
        // First pass of the first grid: lines parallel to y at every step along +x, full height.
        const auto& v = device.draws[0].vertices;
        ASSERT_EQ(v.size(), 2 * row.lines);
        for (uint32_t i = 0; i < row.lines; ++i) {
            EXPECT_FLOAT_EQ(v[2 * i].x, i * row.step);
            EXPECT_EQ(v[2 * i].y, 0);
            EXPECT_FLOAT_EQ(v[2 * i + 1].x, i * row.step);
            EXPECT_FLOAT_EQ(v[2 * i + 1].y, row.extent);
            EXPECT_EQ(v[2 * i].z, 0);
            EXPECT_EQ(v[2 * i + 1].z, 0);
        }
    }
}

TEST_F(AxesGridsTest, FiveRectanglesCoverBothSignsOfXAndOnlyPositiveYAndZ)
{
    SetGrid(2, 10, 20, 30);
    DrawGrids(&device, buffer.get());
    ASSERT_EQ(device.draws.size(), 10u);

    struct Box {
        float lo[3], hi[3];
    };
    const Box expected[5] = {
        {{0, 0, 0}, {10, 20, 0}},  {{-10, 0, 0}, {0, 20, 0}}, {{0, 0, 0}, {10, 0, 30}},
        {{-10, 0, 0}, {0, 0, 30}}, {{0, 0, 0}, {0, 20, 30}},
    };
    for (int plane = 0; plane < 5; ++plane) {
        SCOPED_TRACE(plane + 1);
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int pass = 0; pass < 2; ++pass)
            for (const RecordedVertex& v : device.draws[2 * plane + pass].vertices) {
                const float c[3] = {v.x, v.y, v.z};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], c[k]);
                    hi[k] = std::max(hi[k], c[k]);
                }
            }
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(lo[k], expected[plane].lo[k]) << "axis " << k;
            EXPECT_FLOAT_EQ(hi[k], expected[plane].hi[k]) << "axis " << k;
        }
    }
    // Second pass of the first grid: lines parallel to x, stepping up y, each the full width.
    const auto& v = device.draws[1].vertices;
    ASSERT_EQ(v.size(), 22u);
    for (int j = 0; j < 11; ++j) {
        EXPECT_EQ(v[2 * j].x, 0);
        EXPECT_FLOAT_EQ(v[2 * j].y, 2.0f * j);
        EXPECT_FLOAT_EQ(v[2 * j + 1].x, 10);
        EXPECT_FLOAT_EQ(v[2 * j + 1].y, 2.0f * j);
    }
}

TEST_F(AxesGridsTest, OnlyTheSwitchedOnGridsAreDrawnAndTheirStatesAreSetRegardless)
{
    struct Row {
        bool xy, xz, yz;
        std::vector<std::string> planes;
    };
    const std::vector<std::string> xy4(4, "XY"), xz4(4, "XZ"), yz2(2, "YZ");
    const Row rows[] = {
        {true, true, true, {"XY", "XY", "XY", "XY", "XZ", "XZ", "XZ", "XZ", "YZ", "YZ"}},
        {false, true, true, {"XZ", "XZ", "XZ", "XZ", "YZ", "YZ"}},
        {true, false, false, xy4},
        {false, true, false, xz4},
        {false, false, true, yz2},
        {false, false, false, {}},
    };
    SetGrid(2, 22, 22, 22);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.xy) + std::to_string(row.xz) + std::to_string(row.yz));
        // A frame with every grid on comes first, filling the vertex arrays.
        SetFlags(true, true, true);
        DrawGrids(&device, buffer.get());
        device.SetTexture(0, &leftoverTexture);
        device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        device.material = D3DMATERIAL9{};

        device.ClearRecord();
        SetFlags(row.xy, row.xz, row.yz);
        DrawGrids(&device, buffer.get());
        std::vector<std::string> planes;
        for (const RecordedDraw& d : device.draws) planes.push_back(PlaneOf(d));
        EXPECT_EQ(planes, row.planes);
        EXPECT_EQ(device.material, Params.NetMaterial);
        EXPECT_EQ(device.texture, nullptr);
        EXPECT_EQ(device.State(D3DRS_ALPHABLENDENABLE), 0u);
    }
}

TEST_F(AxesGridsTest, AGridWithoutAreaOrWithoutAStepDrawsNothing)
{
    struct Row {
        const char* what;
        float step, width, height, length;
        size_t draws;
    };
    const Row rows[] = {
        {"zero step", 0, 22, 22, 22, 0},  {"negative step", -1, 22, 22, 22, 0},
        {"zero width", 2, 0, 22, 22, 2},  // only the YZ grid has area
        {"zero height", 2, 22, 0, 22, 4},  // only the XZ grids
        {"zero length", 2, 22, 22, 0, 4},  // only the XY grids
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        device.ClearRecord();
        SetGrid(row.step, row.width, row.height, row.length);
        DrawGrids(&device, buffer.get());
        EXPECT_EQ(device.draws.size(), row.draws);
        for (const RecordedDraw& d : device.draws) {
            EXPECT_EQ(d.primitiveCount, 12u);
            for (const RecordedVertex& v : d.vertices)
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        }
        EXPECT_EQ(device.material, Params.NetMaterial);
    }
}

TEST_F(AxesGridsTest, AxesAreSixHalfAxesWithArrowHeadsOnThePositiveEnds)
{
    Params.XP = 10, Params.XM = 11, Params.YP = 12, Params.YM = 13, Params.ZP = 14, Params.ZM = 15;
    Params.ArrowR = 0.5f, Params.ArrowL = 2;
    DrawAxes(&device, buffer.get());

    ASSERT_EQ(device.draws.size(), 7u);  // the lines, then three cones drawn twice each
    for (const RecordedDraw& d : device.draws) {
        EXPECT_EQ(d.material, Params.AxesMaterial);
        EXPECT_EQ(d.texture, nullptr);
        EXPECT_FALSE(d.alphaBlend);
    }
    const RecordedDraw& lines = device.draws[0];
    EXPECT_EQ(lines.type, D3DPT_LINELIST);
    EXPECT_EQ(lines.primitiveCount, 6u);
    EXPECT_EQ(lines.cullMode, D3DCULL_NONE);
    const float ends[6][3] = {{10, 0, 0}, {-11, 0, 0}, {0, 12, 0}, {0, -13, 0}, {0, 0, 14}, {0, 0, -15}};
    for (int k = 0; k < 6; ++k) {
        const RecordedVertex& c = lines.vertices[2 * k];
        const RecordedVertex& e = lines.vertices[2 * k + 1];
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.z, 0);
        EXPECT_EQ(e.x, ends[k][0]);
        EXPECT_EQ(e.y, ends[k][1]);
        EXPECT_EQ(e.z, ends[k][2]);
    }

    // Each arrow's tip is at the positive end and its base circle lies ArrowL back towards the origin.
    const float tips[3][3] = {{10, 0, 0}, {0, 12, 0}, {0, 0, 14}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const RecordedDraw& cone = device.draws[1 + 2 * k];
        EXPECT_EQ(cone.type, D3DPT_TRIANGLEFAN);
        EXPECT_EQ(cone.cullMode, D3DCULL_CW);
        EXPECT_EQ(device.draws[2 + 2 * k].cullMode, D3DCULL_CCW);
        const RecordedVertex& apex = cone.vertices[0];
        const float tip[3] = {apex.x, apex.y, apex.z}, dir[3] = {apex.nx, apex.ny, apex.nz};
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(tip[c], tips[k][c]);
            EXPECT_EQ(dir[c], c == k ? 1.0f : 0.0f);
        }
        const RecordedVertex& rim = cone.vertices[5];
        const float rimPoint[3] = {rim.x, rim.y, rim.z};
        EXPECT_NEAR(rimPoint[k], tips[k][k] - 2, 1e-5);
        const float across = std::hypot(rimPoint[(k + 1) % 3], rimPoint[(k + 2) % 3]);
        EXPECT_NEAR(across, 0.5, 1e-5);
    }
}

TEST_F(AxesGridsTest, AxesSwitchedOffChangeNothing)
{
    Params.CoordinatesView = 0;
    DrawAxes(&device, buffer.get());
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(device.texture, &leftoverTexture);
}

TEST_F(AxesGridsTest, AxisLinesStartAtTheCrossingPoint)
{
    DrawAxisLines(&device, buffer.get(), 5, 1, 2, 3, 4, 6, 7);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& v = device.draws[0].vertices;
    ASSERT_EQ(v.size(), 12u);
    const float ends[6][3] = {{1, 5, 0}, {-2, 5, 0}, {0, 8, 0}, {0, 1, 0}, {0, 5, 6}, {0, 5, -7}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v[2 * k].x, 0);
        EXPECT_EQ(v[2 * k].y, 5);
        EXPECT_EQ(v[2 * k].z, 0);
        EXPECT_EQ(v[2 * k + 1].x, ends[k][0]);
        EXPECT_EQ(v[2 * k + 1].y, ends[k][1]);
        EXPECT_EQ(v[2 * k + 1].z, ends[k][2]);
    }
}

}  // namespace
