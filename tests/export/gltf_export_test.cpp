// The glTF export read back with tinygltf and held against the recorded frame it came from.
#include "draw/AcoustLines.h"
#include "draw/Pipe.h"
#include "export/gltf/GltfExport.h"
#include "model/SoundingPath.h"
#include "platform/D3DXMath.h"
#include "tests/support/EditorDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tiny_gltf.h>
#include <tuple>

using namespace d3d;

namespace {

struct GltfExport : ::testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath("scene.glb");
    SceneTextures textures;

    GltfExport()
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        // Textures of different sizes, so each embedded picture tells which one it is.
        int size = 4;
        for (const SceneTextureRow& row : SceneTextureRows) {
            auto texture = std::make_shared<RecordedTexture>();
            texture->path = dir.filePath(QString("t%1.png").arg(size)).toStdString();
            texture->width = texture->height = size;
            QImage image(size, size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(QString::fromStdString(texture->path));
            textures[row.id] = texture;
            size += 2;
        }
        CalcSoundingPath();
    }

    tinygltf::Model Read() { return ReadFile(file, true); }

    static tinygltf::Model ReadFile(const QString& name, bool binary)
    {
        tinygltf::Model model;
        tinygltf::TinyGLTF reader;
        std::string err, warn;
        const std::string path = QFile::encodeName(name).toStdString();
        EXPECT_TRUE(binary ? reader.LoadBinaryFromFile(&model, &err, &warn, path)
                           : reader.LoadASCIIFromFile(&model, &err, &warn, path))
            << err;
        return model;
    }
};

// What the frame holds, counted from the record: a surface's two culling passes are one.
struct FrameCounts {
    std::size_t primitives = 0, triangles = 0, segments = 0, blended = 0;
    std::set<std::tuple<float, float, float, const Texture*, int>> materials;
    std::set<const Texture*> textures;
};

FrameCounts Count(const std::vector<RecordedDraw>& draws)
{
    FrameCounts c;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const RecordedDraw& d = draws[i];
        const bool surface = d.type == D3DPT_TRIANGLESTRIP || d.type == D3DPT_TRIANGLEFAN;
        const bool secondPass = surface && i > 0 && d.cullMode == D3DCULL_CCW && draws[i - 1].cullMode == D3DCULL_CW &&
            draws[i - 1].vertices.size() == d.vertices.size() &&
            std::equal(d.vertices.begin(), d.vertices.end(), draws[i - 1].vertices.begin(),
                       [](const RecordedVertex& a, const RecordedVertex& b) {
                           return a.x == b.x && a.y == b.y && a.z == b.z && a.tu == b.tu && a.tv == b.tv;
                       });
        if (secondPass) continue;
        ++c.primitives;
        (surface ? c.triangles : c.segments) += d.primitiveCount;
        const Texture* texture = surface ? d.texture : nullptr;
        const int opacity = d.alphaBlend ? static_cast<int>(d.blendFactor >> 24) : 255;
        c.materials.insert({d.material.Emissive.r, d.material.Emissive.g, d.material.Emissive.b, texture, opacity});
        if (texture) c.textures.insert(texture);
        if (d.alphaBlend) ++c.blended;
    }
    return c;
}

TEST_F(GltfExport, FileHoldsTheRecordedFrame)
{
    const auto scene = RecordScene(textures);
    const std::vector<RecordedDraw>& draws = scene->device.draws;
    ASSERT_GT(draws.size(), 100u);
    QString error;
    ASSERT_TRUE(ExportScene(*scene, RecordedTextureImage, file, error)) << error.toStdString();
    const tinygltf::Model model = Read();
    const FrameCounts expected = Count(draws);

    EXPECT_EQ(model.materials.size(), expected.materials.size());
    EXPECT_EQ(model.images.size(), expected.textures.size());

    std::size_t primitives = 0, triangles = 0, segments = 0, blended = 0;
    std::vector<double> lo(3, INFINITY), hi(3, -INFINITY);
    for (const tinygltf::Mesh& mesh : model.meshes)
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            ++primitives;
            const std::size_t corners = model.accessors[primitive.indices].count;
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) triangles += corners / 3;
            if (primitive.mode == TINYGLTF_MODE_LINE) segments += corners / 2;
            const tinygltf::Material& material = model.materials[primitive.material];
            if (material.alphaMode == "BLEND") ++blended;
            EXPECT_EQ(material.extensions.count("KHR_materials_unlit"), 1u);
            EXPECT_EQ(primitive.attributes.count("TEXCOORD_0"),
                      material.pbrMetallicRoughness.baseColorTexture.index >= 0);
            const tinygltf::Accessor& positions = model.accessors[primitive.attributes.at("POSITION")];
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], positions.minValues[k]);
                hi[k] = std::max(hi[k], positions.maxValues[k]);
            }
        }
    EXPECT_EQ(primitives, expected.primitives);
    EXPECT_EQ(triangles, expected.triangles);
    EXPECT_EQ(segments, expected.segments);
    EXPECT_EQ(blended, expected.blended);

    // Millimetres where the frame has them, metres at the root.
    double recordedHi = -INFINITY;
    for (const RecordedDraw& d : draws)
        for (const RecordedVertex& v : d.vertices) recordedHi = std::max(recordedHi, static_cast<double>(v.z));
    EXPECT_FLOAT_EQ(hi[2], recordedHi);
    EXPECT_EQ(model.nodes[model.scenes[0].nodes[0]].scale, (std::vector<double>{0.001, 0.001, 0.001}));

    // Every shown texture embedded at its size.
    std::set<int> widths;
    for (const tinygltf::Image& image : model.images) widths.insert(image.width);
    std::set<int> expectedWidths;
    for (const Texture* t : expected.textures) expectedWidths.insert(t->Width());
    EXPECT_EQ(widths, expectedWidths);
}

TEST_F(GltfExport, ColourOpacityAndFacesOfOneSurface)
{
    // The pipe's outer wall alone: drawn twice (both faces), translucent, textured.
    RecordedScene scene;
    scene.device.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    scene.device.SetTexture(0, textures[SceneTexture::Pipe].get());
    DrawPipeSurface(&scene.device, &scene.buffer, 127, Params.RPipe, Params.FiSector, 1, 50);
    ASSERT_EQ(scene.device.draws.size(), 2u);
    QString error;
    ASSERT_TRUE(ExportScene(scene, RecordedTextureImage, file, error)) << error.toStdString();
    const tinygltf::Model model = Read();
    ASSERT_EQ(model.meshes.size(), 1u);
    ASSERT_EQ(model.meshes[0].primitives.size(), 1u);  // the two passes are one primitive
    ASSERT_EQ(model.materials.size(), 1u);
    const tinygltf::Material& m = model.materials[0];
    EXPECT_TRUE(m.doubleSided);
    EXPECT_EQ(m.alphaMode, "BLEND");
    EXPECT_NEAR(m.pbrMetallicRoughness.baseColorFactor[3], 127.0 / 255, 1e-9);
    ASSERT_EQ(m.pbrMetallicRoughness.baseColorTexture.index, 0);
    ASSERT_EQ(model.images.size(), 1u);
    EXPECT_EQ(model.images[0].width, textures[SceneTexture::Pipe]->Width());
    EXPECT_EQ(model.samplers[0].magFilter, TINYGLTF_TEXTURE_FILTER_NEAREST);

    // A line draw: a line primitive in the line colour, opaque, no texture coordinates.
    RecordedScene lines;
    Params.ChordView = 1;
    DrawAcoustLines(&lines.device, &lines.buffer);
    ASSERT_TRUE(ExportScene(lines, RecordedTextureImage, file, error)) << error.toStdString();
    const tinygltf::Model chord = Read();
    ASSERT_FALSE(chord.meshes.empty());
    EXPECT_EQ(chord.meshes[0].primitives[0].mode, TINYGLTF_MODE_LINE);
    EXPECT_EQ(chord.materials[0].alphaMode, "OPAQUE");
    EXPECT_NEAR(chord.materials[0].pbrMetallicRoughness.baseColorFactor[2], 1.0, 1e-9);  // blue lines
}

// A ".gltf" name gets the text form with its data embedded, read back as the binary form of
// the same scene; in both, the root's children are the parts drawn, each a node and a mesh
// named after it.
TEST_F(GltfExport, TextFormAndPartNames)
{
    const auto scene = RecordScene(textures);
    const QString text = dir.filePath("scene.gltf");
    QString error;
    ASSERT_TRUE(ExportScene(*scene, RecordedTextureImage, text, error)) << error.toStdString();
    ASSERT_TRUE(ExportScene(*scene, RecordedTextureImage, file, error)) << error.toStdString();
    QFile json(text);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray bytes = json.readAll();
    EXPECT_TRUE(bytes.startsWith("{")) << bytes.left(16).toStdString();
    EXPECT_TRUE(bytes.contains("\"uri\": \"data:application/octet-stream;base64,"));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.bin"}, QDir::Files).isEmpty());  // nothing beside the file

    const tinygltf::Model model = ReadFile(text, false), binary = Read();
    EXPECT_EQ(model.accessors.size(), binary.accessors.size());
    EXPECT_EQ(model.images.size(), binary.images.size());
    ASSERT_EQ(model.buffers.size(), 1u);
    EXPECT_EQ(model.buffers[0].data, binary.buffers[0].data);

    std::vector<std::string> names;
    for (int child : model.nodes[model.scenes[0].nodes[0]].children) {
        const tinygltf::Node& node = model.nodes[child];
        names.push_back(node.name);
        ASSERT_GE(node.mesh, 0) << node.name;
        EXPECT_EQ(model.meshes[node.mesh].name, node.name);
        EXPECT_FALSE(model.meshes[node.mesh].primitives.empty()) << node.name;
    }
    // Every step that drew, in the drawing's order; the defaults draw them all.
    std::vector<std::string> drawn;
    for (std::size_t k = 0; k < scene->parts.size(); ++k) {
        const std::size_t end =
            k + 1 < scene->parts.size() ? scene->parts[k + 1].firstDraw : scene->device.draws.size();
        if (end > scene->parts[k].firstDraw) drawn.push_back(scene->parts[k].name);
    }
    EXPECT_EQ(names, drawn);
    for (const char* part : {"Труба", "Волноводы", "Корпус", "Разъемы LEMO", "Хорда и лучи"})
        EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
}

// The camera node shows each point where the drawing's transforms put it on the panel.
TEST_F(GltfExport, CameraShowsWhatThePanelShows)
{
    const float rotX = -30, rotY = 30, rotZ = 10, scale = 8, shiftY = 21, shiftZ = 5;
    const int width = 700, height = 500;
    const float toRadians = 3.14159265f / 200;
    D3DXMATRIX t, r, s, world, view, projection, worldView, all;
    D3DXMatrixTranslation(&t, 0, -shiftY, -shiftZ);
    D3DXMatrixRotationYawPitchRoll(&r, -rotX * toRadians, -rotY * toRadians, -rotZ * toRadians);
    D3DXMatrixScaling(&s, scale, scale, scale);
    D3DXMatrixMultiply(&world, &t, &r);
    D3DXMatrixMultiply(&world, &world, &s);
    const D3DXVECTOR3 eye{0, 0, 5}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixOrthoLH(&projection, width, height, 10000, -10000);
    D3DXMatrixMultiply(&worldView, &world, &view);
    D3DXMatrixMultiply(&all, &worldView, &projection);

    const SceneView sceneView{world, width, height};
    QString error;
    ASSERT_TRUE(ExportScene(*RecordScene(textures), RecordedTextureImage, file, error, &sceneView));
    const tinygltf::Model model = Read();
    ASSERT_EQ(model.cameras.size(), 1u);
    const tinygltf::OrthographicCamera& lens = model.cameras[0].orthographic;
    const auto node = std::find_if(model.nodes.begin(), model.nodes.end(), [](auto& n) { return n.camera == 0; });
    ASSERT_NE(node, model.nodes.end());
    const double qx = node->rotation[0], qy = node->rotation[1], qz = node->rotation[2], qw = node->rotation[3];
    const double m[3][3] = {{1 - 2 * (qy * qy + qz * qz), 2 * (qx * qy - qz * qw), 2 * (qx * qz + qy * qw)},
                            {2 * (qx * qy + qz * qw), 1 - 2 * (qx * qx + qz * qz), 2 * (qy * qz - qx * qw)},
                            {2 * (qx * qz - qy * qw), 2 * (qy * qz + qx * qw), 1 - 2 * (qx * qx + qy * qy)}};

    const float points[][3] = {{0, 21, 5}, {24, 0, 0}, {-10, 40, 30}, {5, -3, 50}};
    for (const auto& p : points) {
        const D3DXVECTOR4 clip = TransformPoint(all, p[0], p[1], p[2]);
        // Camera coordinates: the metres offset from the camera turned back by its rotation.
        double cam[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) cam[i] += m[k][i] * (p[k] * 0.001 - node->translation[k]);
        EXPECT_NEAR(cam[0] / lens.xmag, clip.x / clip.w, 1e-4);
        EXPECT_NEAR(cam[1] / lens.ymag, clip.y / clip.w, 1e-4);
        EXPECT_GT(-cam[2], lens.znear);
        EXPECT_LT(-cam[2], lens.zfar);
    }
}

TEST_F(GltfExport, FailureGivesTheReason)
{
    const auto scene = RecordScene(textures);
    QString error;
    EXPECT_FALSE(ExportScene(*scene, RecordedTextureImage, dir.filePath("missing/scene.glb"), error));
    EXPECT_TRUE(error.contains("не существует")) << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.glb"}, QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
