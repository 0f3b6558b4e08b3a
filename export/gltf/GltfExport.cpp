#include "GltfExport.h"

#include "draw/DrawAllUnit.h"
#include "draw/FixedMaterials.h"
#include "draw/VertexStream.h"
#include "files/PlainFileRead.h"
#include "files/SafeWrite.h"
#include "platform/qt/TextureImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <tiny_gltf.h>
#include <tuple>

using namespace d3d;

RecordedScene::RecordedScene() : buffer(VertexBufferBytes)
{
    device.SetStreamSource(0, &buffer, 0, sizeof(SceneVertex));
}

std::unique_ptr<RecordedScene> RecordScene(const SceneTextures& textures)
{
    FillFixedMaterials();
    auto scene = std::make_unique<RecordedScene>();
    for (const SceneStep& step : SceneSteps()) {
        scene->parts.push_back(
            {scene->device.draws.size(), QCoreApplication::translate("SceneSteps", step.name).toStdString()});
        step.draw(&scene->device, &scene->buffer, textures);
    }
    return scene;
}

QImage RecordedTextureImage(const Texture* texture)
{
    // As large as the OpenGL device's textures, so the file carries what the window shows.
    constexpr int MaxRecordedTextureSide = 4096;
    const auto* recorded = dynamic_cast<const RecordedTexture*>(texture);
    if (!recorded) return QImage();
    // Read by the textures' one rule: a plain raster picture, whole (a FIFO would never end, an
    // SVG could bring in another file).
    return ReadTextureImage(QString::fromStdString(recorded->path), MaxRecordedTextureSide).image;
}

namespace {

bool IsTriangles(D3DPRIMITIVETYPE type) { return type == D3DPT_TRIANGLESTRIP || type == D3DPT_TRIANGLEFAN; }

bool SameVertices(const RecordedDraw& a, const RecordedDraw& b)
{
    return a.vertices.size() == b.vertices.size() &&
        std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(RecordedVertex)) == 0;
}

// The second of two draws that show both faces of one surface: same vertices and state, the
// clockwise faces culled, then the counter-clockwise ones.
bool IsBackPass(const RecordedDraw& first, const RecordedDraw& second)
{
    return IsTriangles(first.type) && first.type == second.type && first.primitiveCount == second.primitiveCount &&
        first.cullMode == D3DCULL_CW && second.cullMode == D3DCULL_CCW && first.material == second.material &&
        first.texture == second.texture && first.alphaBlend == second.alphaBlend &&
        first.blendFactor == second.blendFactor && SameVertices(first, second);
}

// Opacity 0..255 the draw covers what lies behind it with.
int Opacity(const RecordedDraw& draw) { return draw.alphaBlend ? static_cast<int>(draw.blendFactor >> 24) : 255; }

// glTF colour factors are linear; the materials' colours are shown as they are, in sRGB.
double Linear(float c)
{
    const double s = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

class GltfBuilder {
public:
    explicit GltfBuilder(const TextureImageSource& images) : images_(images)
    {
        model_.asset.version = "2.0";
        model_.asset.generator = "chord-transducer";
        model_.extensionsUsed.push_back("KHR_materials_unlit");
        model_.buffers.emplace_back();
        tinygltf::Node root;
        root.name = "Scene";
        root.scale = {0.001, 0.001, 0.001};  // millimetres to metres
        model_.nodes.push_back(root);
        tinygltf::Scene scene;
        scene.nodes.push_back(0);
        model_.scenes.push_back(scene);
        model_.defaultScene = 0;
    }

    // The draws added next belong to the part `name`; a part that draws nothing is left out.
    void BeginPart(const std::string& name)
    {
        part_ = name;
        partMesh_ = -1;
    }

    void Add(const RecordedDraw& draw, bool bothFaces)
    {
        const bool triangles = IsTriangles(draw.type);
        const bool doubleSided = bothFaces || draw.cullMode == D3DCULL_NONE || !triangles;
        const std::vector<uint32_t> corners = Corners(draw, doubleSided);
        if (corners.empty()) return;  // too few vertices for one primitive: nothing was drawn
        const bool textured = triangles && TextureIndex(draw.texture) >= 0;

        tinygltf::Primitive primitive;
        primitive.mode = triangles ? TINYGLTF_MODE_TRIANGLES : TINYGLTF_MODE_LINE;
        primitive.material = MaterialIndex(draw, doubleSided, textured);
        primitive.attributes["POSITION"] = Positions(draw.vertices);
        if (textured) primitive.attributes["TEXCOORD_0"] = TexCoords(draw.vertices);
        primitive.indices = Indices(corners);

        if (partMesh_ < 0) {
            tinygltf::Mesh mesh;
            mesh.name = part_;
            model_.meshes.push_back(mesh);
            partMesh_ = static_cast<int>(model_.meshes.size()) - 1;
            tinygltf::Node node;
            node.name = part_;
            node.mesh = partMesh_;
            model_.nodes.push_back(node);
            model_.nodes[0].children.push_back(static_cast<int>(model_.nodes.size()) - 1);
        }
        model_.meshes[partMesh_].primitives.push_back(primitive);
    }

    // The camera of the drawing: the view maps a scene point p to ((p - centre) R) s, seen from
    // the -z side with x to the left; the camera looks along R's third column, its right is
    // minus the first, its up the second.
    void AddCamera(const SceneView& view)
    {
        const D3DXMATRIX& w = view.world;
        const double s = std::sqrt(w(0, 0) * w(0, 0) + w(0, 1) * w(0, 1) + w(0, 2) * w(0, 2));
        if (!(s > 0) || view.panelWidth <= 0 || view.panelHeight <= 0) return;
        double r[3][3];  // the rotation, row-vector convention
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r[i][j] = w(i, j) / s;
        double centre[3], right[3], up[3], back[3];
        for (int j = 0; j < 3; ++j) {
            centre[j] = -(w(3, 0) * r[j][0] + w(3, 1) * r[j][1] + w(3, 2) * r[j][2]) / s;
            right[j] = -r[j][0];
            up[j] = r[j][1];
            back[j] = -r[j][2];
        }

        constexpr double Distance = 10000;  // mm in front of the view centre, beyond any scene
        tinygltf::Camera camera;
        camera.type = "orthographic";
        camera.orthographic.xmag = view.panelWidth / (2 * s) * 0.001;
        camera.orthographic.ymag = view.panelHeight / (2 * s) * 0.001;
        camera.orthographic.znear = 0.001;
        camera.orthographic.zfar = 2 * Distance * 0.001;
        model_.cameras.push_back(camera);

        tinygltf::Node node;
        node.name = "View";
        node.camera = 0;
        for (int j = 0; j < 3; ++j) node.translation.push_back((centre[j] + back[j] * Distance) * 0.001);
        node.rotation = Quaternion(right, up, back);
        model_.nodes.push_back(node);
        model_.scenes[0].nodes.push_back(static_cast<int>(model_.nodes.size()) - 1);
    }

    tinygltf::Model& Model() { return model_; }

private:
    // The rotation with columns x, y, z as a unit quaternion (x, y, z, w).
    static std::vector<double> Quaternion(const double x[3], const double y[3], const double z[3])
    {
        const double m00 = x[0], m11 = y[1], m22 = z[2];
        const double trace = m00 + m11 + m22;
        std::vector<double> q(4);
        if (trace > 0) {
            const double k = 0.5 / std::sqrt(trace + 1);
            q = {(y[2] - z[1]) * k, (z[0] - x[2]) * k, (x[1] - y[0]) * k, 0.25 / k};
        } else if (m00 > m11 && m00 > m22) {
            const double k = 2 * std::sqrt(1 + m00 - m11 - m22);
            q = {0.25 * k, (y[0] + x[1]) / k, (z[0] + x[2]) / k, (y[2] - z[1]) / k};
        } else if (m11 > m22) {
            const double k = 2 * std::sqrt(1 + m11 - m00 - m22);
            q = {(y[0] + x[1]) / k, 0.25 * k, (z[1] + y[2]) / k, (z[0] - x[2]) / k};
        } else {
            const double k = 2 * std::sqrt(1 + m22 - m00 - m11);
            q = {(z[0] + x[2]) / k, (z[1] + y[2]) / k, 0.25 * k, (x[1] - y[0]) / k};
        }
        return q;
    }

    // Indices of the triangles (three a triangle) or line segments (two a segment) of a draw.
    // Strips alternate their winding as the device does; a lone pass that keeps the clockwise
    // faces is turned round, since glTF's front faces run counter-clockwise.
    static std::vector<uint32_t> Corners(const RecordedDraw& draw, bool doubleSided)
    {
        const auto n = static_cast<uint32_t>(draw.vertices.size());
        std::vector<uint32_t> out;
        switch (draw.type) {
        case D3DPT_LINELIST:
            for (uint32_t i = 0; i + 1 < n; i += 2) out.insert(out.end(), {i, i + 1});
            break;
        case D3DPT_LINESTRIP:
            for (uint32_t i = 0; i + 1 < n; ++i) out.insert(out.end(), {i, i + 1});
            break;
        case D3DPT_TRIANGLESTRIP:
            for (uint32_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0)
                    out.insert(out.end(), {i, i + 1, i + 2});
                else
                    out.insert(out.end(), {i + 1, i, i + 2});
            }
            break;
        case D3DPT_TRIANGLEFAN:
            for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
            break;
        }
        if (!doubleSided && draw.cullMode == D3DCULL_CCW)
            for (std::size_t t = 0; t + 2 < out.size(); t += 3) std::swap(out[t + 1], out[t + 2]);
        return out;
    }

    int View(const void* data, std::size_t bytes, int target)
    {
        std::vector<unsigned char>& bin = model_.buffers[0].data;
        while (bin.size() % 4 != 0) bin.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bin.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* bytesIn = static_cast<const unsigned char*>(data);
        bin.insert(bin.end(), bytesIn, bytesIn + bytes);
        model_.bufferViews.push_back(view);
        return static_cast<int>(model_.bufferViews.size()) - 1;
    }

    int Accessor(int view, int componentType, std::size_t count, int type)
    {
        tinygltf::Accessor accessor;
        accessor.bufferView = view;
        accessor.componentType = componentType;
        accessor.count = count;
        accessor.type = type;
        model_.accessors.push_back(accessor);
        return static_cast<int>(model_.accessors.size()) - 1;
    }

    int Positions(const std::vector<RecordedVertex>& vertices)
    {
        std::vector<float> xyz;
        xyz.reserve(vertices.size() * 3);
        std::vector<double> lo(3, INFINITY), hi(3, -INFINITY);
        for (const RecordedVertex& v : vertices) {
            const float p[3] = {v.x, v.y, v.z};
            for (int k = 0; k < 3; ++k) {
                xyz.push_back(p[k]);
                lo[k] = std::min(lo[k], static_cast<double>(p[k]));
                hi[k] = std::max(hi[k], static_cast<double>(p[k]));
            }
        }
        const int view = View(xyz.data(), xyz.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
        const int accessor = Accessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, vertices.size(), TINYGLTF_TYPE_VEC3);
        model_.accessors[accessor].minValues = lo;
        model_.accessors[accessor].maxValues = hi;
        return accessor;
    }

    int TexCoords(const std::vector<RecordedVertex>& vertices)
    {
        std::vector<float> uv;
        uv.reserve(vertices.size() * 2);
        for (const RecordedVertex& v : vertices) uv.insert(uv.end(), {v.tu, v.tv});  // v = 0 is the top row in both
        const int view = View(uv.data(), uv.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
        return Accessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, vertices.size(), TINYGLTF_TYPE_VEC2);
    }

    int Indices(const std::vector<uint32_t>& corners)
    {
        const std::vector<uint16_t> shortCorners(corners.begin(), corners.end());  // a draw has at most 401 vertices
        const int view =
            View(shortCorners.data(), shortCorners.size() * sizeof(uint16_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        return Accessor(view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, corners.size(), TINYGLTF_TYPE_SCALAR);
    }

    // The embedded picture of a texture, once per texture; -1 when it has none.
    int TextureIndex(const Texture* texture)
    {
        if (texture == nullptr) return -1;
        if (const auto found = textures_.find(texture); found != textures_.end()) return found->second;

        int index = -1;
        const QImage image = images_ ? images_(texture) : QImage();
        QByteArray png;
        QBuffer sink(&png);
        // Quality 80 is zlib's fastest level: the user waits for the file, and it stays lossless.
        if (!image.isNull() && sink.open(QIODevice::WriteOnly) && image.save(&sink, "PNG", 80)) {
            if (model_.samplers.empty()) {
                // Point sampling and wrapping, as the device samples.
                tinygltf::Sampler sampler;
                sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
                sampler.minFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
                sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_REPEAT;
                model_.samplers.push_back(sampler);
            }
            tinygltf::Image gltfImage;
            gltfImage.mimeType = "image/png";
            gltfImage.bufferView = View(png.constData(), static_cast<std::size_t>(png.size()), 0);
            model_.images.push_back(gltfImage);
            tinygltf::Texture gltfTexture;
            gltfTexture.sampler = 0;
            gltfTexture.source = static_cast<int>(model_.images.size()) - 1;
            model_.textures.push_back(gltfTexture);
            index = static_cast<int>(model_.textures.size()) - 1;
        }
        textures_[texture] = index;
        return index;
    }

    int MaterialIndex(const RecordedDraw& draw, bool doubleSided, bool textured)
    {
        const D3DCOLORVALUE& c = draw.material.Emissive;
        const int texture = textured ? TextureIndex(draw.texture) : -1;
        const auto key = std::make_tuple(c.r, c.g, c.b, texture, draw.alphaBlend, Opacity(draw), doubleSided);
        if (const auto found = materials_.find(key); found != materials_.end()) return found->second;

        tinygltf::Material material;
        material.name = "Material " + std::to_string(model_.materials.size() + 1);
        // Lit by nothing, a surface shows its emissive colour times its texture: unlit in glTF.
        material.pbrMetallicRoughness.baseColorFactor = {Linear(c.r), Linear(c.g), Linear(c.b), Opacity(draw) / 255.0};
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = 1;
        material.pbrMetallicRoughness.baseColorTexture.index = texture;
        material.alphaMode = draw.alphaBlend ? "BLEND" : "OPAQUE";
        material.doubleSided = doubleSided;
        material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
        model_.materials.push_back(material);
        const int index = static_cast<int>(model_.materials.size()) - 1;
        materials_[key] = index;
        return index;
    }

    const TextureImageSource& images_;
    tinygltf::Model model_;
    std::string part_ = QCoreApplication::translate("GltfExport", "Сцена").toStdString();
    int partMesh_ = -1;  // the mesh of the current part, once it has a primitive
    std::map<const Texture*, int> textures_;
    std::map<std::tuple<float, float, float, int, bool, int, bool>, int> materials_;
};

std::string GltfBytes(tinygltf::Model& model, bool binary)
{
    std::ostringstream out(std::ios::binary);
    tinygltf::TinyGLTF writer;
    writer.WriteGltfSceneToStream(&model, out, !binary, binary);
    return std::move(out).str();
}

}  // namespace

bool IsBinaryGltfName(const QString& fileName)
{
    return !fileName.endsWith(QStringLiteral(".gltf"), Qt::CaseInsensitive);
}

bool SceneGltfBytes(const RecordedScene& scene, const TextureImageSource& images, bool binary, QByteArray& bytes,
                    QString& error, const SceneView* view)
{
    GltfBuilder builder(images);
    if (view) builder.AddCamera(*view);
    const std::vector<RecordedDraw>& draws = scene.device.draws;
    auto part = scene.parts.begin();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        for (; part != scene.parts.end() && part->firstDraw <= i; ++part) builder.BeginPart(part->name);
        const bool partEnds = part != scene.parts.end() && part->firstDraw == i + 1;
        const bool bothFaces = i + 1 < draws.size() && !partEnds && IsBackPass(draws[i], draws[i + 1]);
        builder.Add(draws[i], bothFaces);
        if (bothFaces) ++i;
    }
    bytes = QByteArray::fromStdString(GltfBytes(builder.Model(), binary));
    if (!bytes.isEmpty()) return true;
    error = QCoreApplication::translate("GltfExport", "tinygltf не смог составить файл");
    return false;
}

bool ExportScene(const RecordedScene& scene, const TextureImageSource& images, const QString& fileName, QString& error,
                 const SceneView* view)
{
    QByteArray bytes;
    return SceneGltfBytes(scene, images, IsBinaryGltfName(fileName), bytes, error, view) &&
        WriteFileWhole(fileName, bytes, error);
}
