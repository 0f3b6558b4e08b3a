// Draws the six default textures of the scene and writes them as JPEG files into the
// folder given on the command line. Everything is procedural and deterministic, so the
// build makes the same pictures every time.
#include "model/SceneTexture.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr int Size = 256;

// Small deterministic generator; the C library's rand differs between systems.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float Next()  // uniform in [-1, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ % 20000u) / 10000.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Tileable value noise: a lattice of random values, smoothly interpolated and wrapped.
class ValueNoise {
public:
    ValueNoise(int cells, uint32_t seed) : cells_(cells), values_(static_cast<size_t>(cells) * cells)
    {
        Noise n(seed);
        for (float& v : values_) v = n.Next();
    }
    float At(float x, float y) const  // x, y in [0, 1)
    {
        const float fx = x * cells_, fy = y * cells_;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float tx = Smooth(fx - x0), ty = Smooth(fy - y0);
        const float a = Value(x0, y0), b = Value(x0 + 1, y0), c = Value(x0, y0 + 1), d = Value(x0 + 1, y0 + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

private:
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    float Value(int x, int y) const
    {
        x = ((x % cells_) + cells_) % cells_;
        y = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<size_t>(y) * cells_ + x];
    }
    int cells_;
    std::vector<float> values_;
};

int Clamp255(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QImage Paint(const std::function<QColor(int x, int y)>& shade)
{
    QImage img(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) img.setPixelColor(x, y, shade(x, y));
    return img;
}

QColor Grey(float v, float r = 1, float g = 1, float b = 1)
{
    return QColor(Clamp255(v * r), Clamp255(v * g), Clamp255(v * b));
}

// Brushed steel: fine streaks along u, a soft cloudiness on top.
QImage PipeSteel()
{
    Noise streaks(11);
    std::vector<float> row(Size);
    for (float& r : row) r = streaks.Next();
    ValueNoise cloud(4, 12);
    Noise grain(13);
    return Paint([&](int x, int y) {
        const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
        const float streak = 0.6f * row[y] + 0.4f * row[(y + 1) % Size];
        const float value = 205 + 16 * streak + 14 * cloud.At(u, v) + 4 * grain.Next();
        return Grey(value, 0.98f, 1.0f, 1.03f);
    });
}

// Waveguide plastic: a warm, even tone with soft mottling.
QImage WaveguidePlastic()
{
    ValueNoise coarse(6, 21), fine(24, 22);
    return Paint([&](int x, int y) {
        const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
        const float value = 214 + 12 * coarse.At(u, v) + 5 * fine.At(u, v);
        return Grey(value, 1.04f, 1.0f, 0.9f);
    });
}

// Piezo ceramic with a fired-silver electrode: bright speckled grain.
QImage PiezoCeramic()
{
    ValueNoise grains(48, 31), patches(5, 32);
    Noise speck(33);
    return Paint([&](int x, int y) {
        const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
        const float s = speck.Next();
        const float value = 222 + 14 * grains.At(u, v) + 8 * patches.At(u, v) + (s > 0.96f ? 25 : 0);
        return Grey(value, 1.02f, 1.0f, 0.94f);
    });
}

// Reflector: machined steel with concentric turning marks about the centre.
QImage ReflectorTurned()
{
    Noise grain(41);
    return Paint([&](int x, int y) {
        const float dx = x - Size / 2.0f, dy = y - Size / 2.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float value = 196 + 14 * std::sin(r * 0.9f) + 6 * std::sin(r * 0.23f) + 4 * grain.Next();
        return Grey(value, 0.97f, 1.0f, 1.04f);
    });
}

// Bracket: sheet steel with a diagonal satin finish.
QImage BracketSheet()
{
    Noise streaks(51);
    std::vector<float> diag(2 * Size);
    for (float& d : diag) d = streaks.Next();
    ValueNoise cloud(3, 52);
    return Paint([&](int x, int y) {
        const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
        const float value = 200 + 12 * diag[(x + y) % (2 * Size)] + 12 * cloud.At(u, v);
        return Grey(value, 1.0f, 1.0f, 1.02f);
    });
}

// Housing: bead-blasted anodised aluminium, a cool fine-grained tone.
QImage HousingAnodised()
{
    ValueNoise fine(64, 61), coarse(4, 62);
    Noise grain(63);
    return Paint([&](int x, int y) {
        const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
        const float value = 206 + 8 * fine.At(u, v) + 10 * coarse.At(u, v) + 5 * grain.Next();
        return Grey(value, 0.94f, 0.99f, 1.06f);
    });
}

QImage Picture(SceneTexture texture)
{
    switch (texture) {
    case SceneTexture::Pipe:
        return PipeSteel();
    case SceneTexture::W:
        return WaveguidePlastic();
    case SceneTexture::PEP:
        return PiezoCeramic();
    case SceneTexture::Refl:
        return ReflectorTurned();
    case SceneTexture::Scoba:
        return BracketSheet();
    case SceneTexture::Unit:
        return HousingAnodised();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-textures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    for (const SceneTextureRow& row : SceneTextureRows) {
        if (!Picture(row.id).save(folder + row.defaultFile, "JPG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", row.defaultFile);
            return 1;
        }
    }
    return 0;
}
