#pragma once
// Picture files of the scene: the formats a picture is saved in and their encoders.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The formats, as the store's SaveFormat keeps them.
enum class PictureFormat : int32_t { Bmp = 0, Jpg = 1, Tga = 2, Png = 3, Dib = 6 };

struct PictureFileType {
    PictureFormat format;
    QString extension;  // with the dot
};

// Every format, in the order the save dialog lists them.
const std::vector<PictureFileType>& PictureFileTypes();

// The format a file name's extension names (".jpeg" as ".jpg"); nothing for any other.
std::optional<PictureFormat> PictureFormatOfName(const QString& fileName);

// The picture file's bytes in format (SaveFormat's value), opaque whatever the picture's
// alpha; false with the reason.
bool EncodePicture(const QImage& picture, int32_t format, QByteArray& bytes, QString& error);

// Writes the whole picture to fileName in format through the safe writer: a failure never
// leaves a truncated file under fileName. False with the reason.
bool WritePicture(const QImage& picture, const QString& fileName, int32_t format, QString& error);
