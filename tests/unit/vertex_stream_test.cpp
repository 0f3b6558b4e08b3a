// The submission path every drawing routine shares, and the store's start values.
#include "draw/Shapes.h"
#include "draw/VertexStream.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace d3d;

namespace {

struct Stream {
    RecordingDevice device;
    RecordingVertexBuffer buffer{VertexBufferBytes};
    Stream() { device.SetStreamSource(0, &buffer, 0, sizeof(SceneVertex)); }
    const SceneVertex& InBuffer(std::size_t i) const
    {
        return *reinterpret_cast<const SceneVertex*>(buffer.Data() + i * sizeof(SceneVertex));
    }
};

TEST(VertexStream, LineAfterALargeSolidDrawsExactlyOneSegment)
{
    Stream s;
    DrawCylinder(&s.device, &s.buffer, 0, 0, 0, 0, 0, 1, 5, 10);  // fills 202 entries of Verts
    s.device.ClearRecord();
    DrawLine(&s.device, &s.buffer, 1, 2, 3, 4, 5, 6);

    ASSERT_EQ(s.device.draws.size(), 1u);
    const RecordedDraw& d = s.device.draws[0];
    EXPECT_EQ(d.type, D3DPT_LINELIST);
    EXPECT_EQ(d.primitiveCount, 1u);
    EXPECT_EQ(d.cullMode, static_cast<uint32_t>(D3DCULL_NONE));
    ASSERT_EQ(d.vertices.size(), 2u);
    EXPECT_EQ(d.vertices[0].x, 1);
    EXPECT_EQ(d.vertices[1].z, 6);
    EXPECT_EQ(d.vertices[1].nx, 0);
    // The whole array went to the buffer: the cylinder's leftovers are copied, never drawn.
    EXPECT_EQ(std::memcmp(&s.InBuffer(2), &Verts[2], sizeof(SceneVertex) * (Verts.size() - 2)), 0);
    EXPECT_EQ(s.InBuffer(200).x, Verts[200].x);
}

TEST(VertexStream, FailedLockCopiesNothing)
{
    Stream s;
    DrawLine(&s.device, &s.buffer, 1, 1, 1, 2, 2, 2);
    s.buffer.failLock = true;
    DrawLine(&s.device, &s.buffer, 7, 7, 7, 8, 8, 8);
    EXPECT_EQ(s.InBuffer(0).x, 1);  // the buffer keeps the earlier segment
    EXPECT_FALSE(s.buffer.IsLocked());
}

TEST(VertexStream, SubmissionCopiesTheWholeArrayOnly)
{
    Stream s;
    std::memset(const_cast<unsigned char*>(s.buffer.Data()), 0x7F, s.buffer.Length());
    SubmitVertices(&s.buffer, AxesVerts);
    // 41 vertices (1312 bytes) replaced; the rest of the 12832-byte buffer untouched.
    EXPECT_EQ(std::memcmp(s.buffer.Data(), AxesVerts.data(), 1312), 0);
    EXPECT_EQ(s.buffer.Data()[1312], 0x7F);
    EXPECT_EQ(s.buffer.Data()[12831], 0x7F);
}

TEST(ParameterStore, StartValuesBeforeAnyEditorRuns)
{
    const Parameters p;
    EXPECT_EQ(p.RPipe, 48.0f);
    EXPECT_EQ(p.RPipeIn, 42.0f);
    EXPECT_EQ(p.FiSector, 30.0f);
    EXPECT_EQ(p.CTPipe, 5940.0f);
    EXPECT_EQ(p.ScobaKind, 1);
    EXPECT_EQ(p.PipeOutAlpha, 69);
    EXPECT_EQ(p.PipeTextureView, 0);
    EXPECT_EQ(p.RotX, -30.0f);
    EXPECT_EQ(p.BackColor, 0x00909090u);
    EXPECT_EQ(p.PathValid, 1);
    EXPECT_EQ(p.PipeMaterial, D3DMATERIAL9{});
    for (const std::string& file : p.TextureFiles) EXPECT_EQ(file, "");  // the program's own pictures
    for (const Vector3* v :
         {&p.FocusPoint, &p.ChordPoint, &p.PipeNormal, &p.WaveguideDir, &p.PiezoEnd, &p.ReflectorDir, &p.BracketEarEnd})
        EXPECT_EQ(*v, Vector3{});
}

}  // namespace
