#include "PictureFileTypes.h"

#include <QFileInfo>

const std::vector<PictureFileType>& PictureFileTypes()
{
    static const std::vector<PictureFileType> types{
        {PictureFormat::Bmp, QStringLiteral(".bmp")}, {PictureFormat::Jpg, QStringLiteral(".jpg")},
        {PictureFormat::Png, QStringLiteral(".png")}, {PictureFormat::Dib, QStringLiteral(".dib")},
        {PictureFormat::Tga, QStringLiteral(".tga")},
    };
    return types;
}

std::optional<PictureFormat> PictureFormatOfName(const QString& fileName)
{
    QString extension = QStringLiteral(".") + QFileInfo(fileName).suffix().toLower();
    if (extension == QStringLiteral(".jpeg")) extension = QStringLiteral(".jpg");
    for (const PictureFileType& type : PictureFileTypes())
        if (type.extension == extension) return type.format;
    return std::nullopt;
}
