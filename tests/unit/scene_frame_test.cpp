#include "draw/DrawAllUnit.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"
#include "tests/support/SceneRecorder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace d3d;

namespace {

D3DMATERIAL9 ProjectMaterial(float r, float g, float b)
{
    D3DMATERIAL9 m{};
    m.Emissive = {r, g, b, 1.0f};
    return m;
}

// The editors' default scene after the first calculation, with every element given its own
// colour and texture so that each draw tells which element it belongs to.
struct SceneFrameFixture : ::testing::Test, SceneRecorder {
    TextureRef pipe = MakeTestTexture("PipeTexture.jpg"), w = MakeTestTexture("WTexture.jpg"),
               pep = MakeTestTexture("PEPTexture.jpg"), refl = MakeTestTexture("ReflTexture.jpg"),
               scoba = MakeTestTexture("ScobaTexture.jpg"), unit = MakeTestTexture("UnitTexture.jpg");

    SceneFrameFixture()
    {
        ApplyEditorDefaults(Params);
        textures[SceneTexture::Pipe] = pipe;
        textures[SceneTexture::W] = w;
        textures[SceneTexture::PEP] = pep;
        textures[SceneTexture::Refl] = refl;
        textures[SceneTexture::Scoba] = scoba;
        textures[SceneTexture::Unit] = unit;
        Params.WMaterial = ProjectMaterial(0.5f, 0.1f, 0.1f);
        Params.ReflMaterial = ProjectMaterial(0.1f, 0.5f, 0.1f);
        Params.ScMaterial = ProjectMaterial(0.1f, 0.1f, 0.5f);
        Params.UMaterial = ProjectMaterial(0.5f, 0.5f, 0.1f);
        CalcSoundingPath();
    }

    std::string Label(const RecordedDraw& d) const
    {
        const D3DMATERIAL9& m = d.material;
        if (m == Params.NetMaterial) return "grids";
        if (m == Params.AxesMaterial) return "axes";
        if (m == Params.AcoustLineMaterial) return "acoust";
        if (m == Params.ReflMaterial) return "reflector";
        if (m == Params.PipeMaterial) return "pipe";
        if (m == Params.PEPMaterial) return "piezo";
        if (m == Params.WMaterial) return "waveguide";
        if (m == Params.ScMaterial || (m == MatBlue && d.texture == scoba.get())) return "bracket";
        if (m == Params.UMaterial || (m == MatBlack && d.texture == unit.get())) return "housing";
        if (m == MatGrey70 || m == MatGrey40 || m == MatSky || m == MatWhite) return "lemo";
        if (m == MatBlack) return "black";  // guides, pipe edges, connector outlines
        return "unknown";
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> out;
        for (const auto& d : device.draws) out.push_back(Label(d));
        return out;
    }
};

bool SameDraw(const RecordedDraw& a, const RecordedDraw& b)
{
    return a.type == b.type && a.startVertex == b.startVertex && a.primitiveCount == b.primitiveCount &&
        a.cullMode == b.cullMode && a.alphaBlend == b.alphaBlend && a.blendFactor == b.blendFactor &&
        a.material == b.material && a.texture == b.texture && a.vertices.size() == b.vertices.size() &&
        std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(RecordedVertex)) == 0;
}

// What lies behind the translucent pipe shows through it only if it was drawn before it: the
// axes, the lines, the reflector and the guides come first; the transducer parts after.
TEST_F(SceneFrameFixture, DefaultSceneDrawsEveryElementInFrameOrder)
{
    DrawScene(dev(), buf(), textures);
    const std::vector<std::string> labels = Labels();

    std::vector<std::string> order;
    for (const auto& l : labels)
        if (l != "black" && (order.empty() || order.back() != l)) order.push_back(l);
    const std::vector<std::string> expected = {"axes",      "acoust",  "reflector", "pipe",   "piezo",
                                               "waveguide", "bracket", "lemo",      "housing"};
    EXPECT_EQ(order, expected);

    std::map<std::string, int> count;
    for (const auto& l : labels) ++count[l];
    EXPECT_EQ(count["unknown"], 0);
    EXPECT_EQ(count["grids"], 0);  // the grid switches are off by default
    EXPECT_EQ(count["reflector"], 4);  // flat-bottomed hole: disc and wall, both faces
    EXPECT_EQ(count["piezo"], 12);  // two plates: inner face, rim, outer face
    EXPECT_EQ(count["waveguide"], 16);  // two halves: two rings, rim and rod
    EXPECT_EQ(count["bracket"], 7);  // three lines and two lugs
    EXPECT_EQ(count["housing"], 16);  // six outline pieces and five faces

    // Guide lines and footprint outlines lie between the reflector and the pipe.
    size_t lastReflector = 0, firstPipe = 0;
    for (size_t k = 0; k < labels.size(); ++k) {
        if (labels[k] == "reflector") lastReflector = k;
        if (labels[k] == "pipe" && firstPipe == 0) firstPipe = k;
    }
    int guides = 0;
    for (size_t k = lastReflector + 1; k < firstPipe; ++k) guides += labels[k] == "black";
    EXPECT_GE(guides, 2);

    // Both transducers: each part has draws on both sides of the mirror plane; the connectors
    // stand at +-LemoHalfGap.
    for (const std::string part : {"piezo", "waveguide", "bracket", "lemo"}) {
        bool left = false, right = false;
        for (size_t k = 0; k < labels.size(); ++k) {
            if (labels[k] != part) continue;
            for (const auto& v : device.draws[k].vertices) {
                left |= v.x < -1;
                right |= v.x > 1;
            }
        }
        EXPECT_TRUE(left && right) << part;
    }

    // The pipe and the transducer parts after it are translucent; the connectors are not.
    for (size_t k = 0; k < labels.size(); ++k) {
        const RecordedDraw& d = device.draws[k];
        if (labels[k] == "pipe" && d.type == D3DPT_TRIANGLESTRIP) {
            EXPECT_TRUE(d.alphaBlend);
        }
        if (labels[k] == "waveguide") {
            EXPECT_TRUE(d.alphaBlend);
            EXPECT_EQ(d.blendFactor, 0x7F7F7F7Fu);
        }
        if (labels[k] == "lemo") {
            EXPECT_FALSE(d.alphaBlend);
        }
    }
}

// Switching the connectors off removes exactly their draws and nothing else.
TEST_F(SceneFrameFixture, ConnectorsOffChangesNothingElse)
{
    // Both compared frames start from the state a whole frame leaves behind.
    DrawScene(dev(), buf(), textures);
    device.ClearRecord();
    DrawScene(dev(), buf(), textures);
    const std::vector<RecordedDraw> withConnectors = device.draws;
    const std::vector<std::string> labels = Labels();
    const D3DMATERIAL9 material = device.material;
    Texture* const texture = device.texture;
    const auto states = device.renderStates;

    // The connectors' draws run from after the bracket's last draw to before the housing's first.
    size_t lastBracket = 0, firstHousing = labels.size();
    for (size_t k = 0; k < labels.size(); ++k) {
        if (labels[k] == "bracket") lastBracket = k;
        if (labels[k] == "housing" && firstHousing == labels.size()) firstHousing = k;
    }
    ASSERT_LT(lastBracket, firstHousing);
    EXPECT_EQ(firstHousing - lastBracket - 1, 2u * 57u);  // per connector: nut 9, 17 shapes twice, 14 circles

    Params.LemoView = 0;
    device.ClearRecord();
    DrawScene(dev(), buf(), textures);

    std::vector<RecordedDraw> expected(withConnectors.begin(), withConnectors.begin() + lastBracket + 1);
    expected.insert(expected.end(), withConnectors.begin() + firstHousing, withConnectors.end());
    ASSERT_EQ(device.draws.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(SameDraw(device.draws[k], expected[k])) << k;
    EXPECT_EQ(device.material, material);
    EXPECT_EQ(device.texture, texture);
    EXPECT_EQ(device.renderStates, states);
}

}  // namespace
