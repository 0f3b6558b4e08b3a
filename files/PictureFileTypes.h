#pragma once
// The picture file types the scene is saved in, by their extensions: the command line checks a
// file name with no picture library loaded; engine/PictureFile.h encodes them.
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
