#include "PictureFile.h"

#include "files/SafeWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <algorithm>
#include <stb_image_write.h>
#include <vector>

namespace {

// The picture as the panel shows it: every pixel opaque.
QImage Opaque(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32) return picture;  // opaque by its format, as rendered
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < image.width(); ++x) to[x] = from[x] | 0xFF000000u;
    }
    return opaque;
}

bool EncodeWithQt(const QImage& picture, const char* format, QByteArray& bytes, QString& error)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0) writer.setQuality(90);  // keeps thin lines and text readable
    // Compression level 4 instead of zlib's 6: the drawing's pictures encode in 0.6-0.8 of
    // the time for files about 5 % larger; harder levels gain little more and cost much.
    if (qstrcmp(format, "png") == 0) writer.setQuality(50);
    if (writer.write(Opaque(picture))) return true;
    error = QCoreApplication::translate("PictureFile", "не удалось закодировать изображение (%1)")
                .arg(writer.errorString());
    return false;
}

void AppendTgaChunk(void* context, void* data, int size)
{
    static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), size);
}

bool EncodeTga(const QImage& picture, QByteArray& bytes, QString& error)
{
    const QImage image = Opaque(picture).convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image.width()) * image.height() * 3);
    const std::size_t line = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y) std::copy_n(image.constScanLine(y), line, rgb.data() + y * line);
    stbi_write_tga_with_rle = 0;  // plain true-colour TGA: the form every reader accepts
    if (stbi_write_tga_to_func(AppendTgaChunk, &bytes, image.width(), image.height(), 3, rgb.data())) return true;
    error = QCoreApplication::translate("PictureFile", "не удалось закодировать изображение TGA");
    return false;
}

}  // namespace

bool EncodePicture(const QImage& picture, int32_t format, QByteArray& bytes, QString& error)
{
    switch (static_cast<PictureFormat>(format)) {
    case PictureFormat::Bmp:
    case PictureFormat::Dib:
        return EncodeWithQt(picture, "bmp", bytes, error);
    case PictureFormat::Jpg:
        return EncodeWithQt(picture, "jpeg", bytes, error);
    case PictureFormat::Png:
        return EncodeWithQt(picture, "png", bytes, error);
    case PictureFormat::Tga:
        return EncodeTga(picture, bytes, error);
    }
    error = QCoreApplication::translate("PictureFile", "неизвестный формат изображения %1").arg(format);
    return false;
}

bool WritePicture(const QImage& picture, const QString& fileName, int32_t format, QString& error)
{
    if (picture.isNull()) {
        error = QCoreApplication::translate("PictureFile", "нет изображения");
        return false;
    }
    // Encoded in memory first: a failure of the file is then the file's, with its own reason,
    // not an encoder's "unknown error".
    QByteArray bytes;
    if (!EncodePicture(picture, format, bytes, error)) return false;
    return WriteFileWhole(fileName, bytes, error);
}
