// Reading picture files for textures: bounded size, and a reason in words for every refusal
// and for a damaged picture that is read all the same.
#include "platform/qt/TextureImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The headers of a 24-bit BMP of the given size, without its pixels: enough to tell its size
// (Qt reads no BMP header beyond 16384 × 16384).
QByteArray BmpHeader(int width, int height)
{
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + quint32(width) * 3 * quint32(height));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    return bytes;
}

class TextureImageTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TextureImageTest, LargerPicturesAreScaledDownInProportion)
{
    ASSERT_TRUE(Gradient(300, 120).save(Path("wide.png")));
    ASSERT_TRUE(Gradient(40, 100).save(Path("tall.jpg")));
    ASSERT_TRUE(Gradient(50, 50).save(Path("small.bmp")));
    struct Case {
        const char* name;
        QSize size;
    };
    for (const Case& c : {Case{"wide.png", {100, 40}}, Case{"tall.jpg", {40, 100}}, Case{"small.bmp", {50, 50}}}) {
        const TextureImage read = ReadTextureImage(Path(c.name), 100);
        EXPECT_EQ(read.image.size(), c.size) << c.name;
        EXPECT_TRUE(read.problem.isEmpty()) << c.name << ": " << read.problem.toStdString();
    }
    // The same picture, smaller: the corners keep their colours.
    const QImage wide = ReadTextureImage(Path("wide.png"), 100).image;
    EXPECT_LT(qRed(wide.pixel(0, 0)), 8);
    EXPECT_GT(qRed(wide.pixel(99, 39)), 240);
    EXPECT_GT(qGreen(wide.pixel(99, 39)), 240);
}

// Above Qt's own decoding limit of 128 MB, still well below the program's.
TEST_F(TextureImageTest, PictureAboveQtsDefaultLimitIsRead)
{
    QImage big(6000, 6000, QImage::Format_RGB32);
    big.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(big.save(Path("big.jpg"), "jpeg", 50));
    big = QImage();
    const TextureImage read = ReadTextureImage(Path("big.jpg"), 4096);
    EXPECT_EQ(read.image.size(), QSize(4096, 4096)) << read.problem.toStdString();
    EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
}

TEST_F(TextureImageTest, RefusalsSayWhy)
{
    ASSERT_TRUE(WriteBytes(Path("huge.bmp"), BmpHeader(16000, 16000)));
    ASSERT_TRUE(WriteBytes(Path("noise.jpg"), QByteArray("this is not a picture at all")));
    // Drawings whose <image> names a FIFO nobody writes (reading it would never end) and a picture
    // elsewhere on the disk (it would be carried into an exported scene), one under a PNG's name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("never")).constData(), 0600), 0);
    ASSERT_TRUE(Gradient(8, 8).save(Path("private.png")));
    const auto drawing = [](const QString& image) {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                              "width=\"8\" height=\"8\"><image width=\"8\" height=\"8\" xlink:href=\"%1\"/></svg>")
            .arg(image)
            .toUtf8();
    };
    ASSERT_TRUE(WriteBytes(Path("fifo.svg"), drawing(Path("never"))));
    ASSERT_TRUE(WriteBytes(Path("local.svg"), drawing(Path("private.png"))));
    ASSERT_TRUE(WriteBytes(Path("drawing.png"), drawing(Path("private.png"))));
    const QString svg = QStringLiteral("рисунок SVG не берётся текстурой (он может ссылаться на другие файлы): нужен "
                                       "растровый рисунок, например PNG или JPEG");
    struct Case {
        const char* name;
        QString problem;
    };
    const Case cases[] = {
        {"missing.png", QStringLiteral("файл не найден")},
        {"noise.jpg", QStringLiteral("формат файла не распознан или файл повреждён")},
        {"huge.bmp",
         QStringLiteral("изображение 16000 × 16000 пикселей слишком велико: для чтения нужно 977 МБ памяти, "
                        "допускается не больше 512 МБ")},
        {"never", QStringLiteral("это канал (FIFO), а не обычный файл: читаются только обычные файлы")},
        {"fifo.svg", svg},
        {"local.svg", svg},
        {"drawing.png", svg},
    };
    for (const Case& c : cases) {
        const TextureImage read = ReadTextureImage(Path(c.name), 4096);
        EXPECT_TRUE(read.image.isNull()) << c.name;
        EXPECT_EQ(read.problem.toStdString(), c.problem.toStdString()) << c.name;
    }
}

// A JPEG cut short is decoded with the rest filled in; the user is told.
TEST_F(TextureImageTest, TruncatedJpegIsReadWithAWarning)
{
    QByteArray whole;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Gradient(200, 200).save(&buffer, "jpeg", 90));
    ASSERT_TRUE(WriteBytes(Path("cut.jpg"), whole.left(whole.size() / 2)));
    ASSERT_TRUE(WriteBytes(Path("whole.jpg"), whole));

    const TextureImage cut = ReadTextureImage(Path("cut.jpg"), 4096);
    EXPECT_EQ(cut.image.size(), QSize(200, 200));
    EXPECT_TRUE(cut.problem.startsWith(QStringLiteral("файл повреждён или обрезан"))) << cut.problem.toStdString();
    EXPECT_TRUE(ReadTextureImage(Path("whole.jpg"), 4096).problem.isEmpty());
}

}  // namespace
