#pragma once
// Picture files of the scene: their encoders, for the formats of files/PictureFileTypes.h.
#include "files/PictureFileTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

// The picture file's bytes in format (SaveFormat's value), opaque whatever the picture's
// alpha; false with the reason.
bool EncodePicture(const QImage& picture, int32_t format, QByteArray& bytes, QString& error);

// Writes the whole picture to fileName in format through the safe writer: a failure never
// leaves a truncated file under fileName. False with the reason.
bool WritePicture(const QImage& picture, const QString& fileName, int32_t format, QString& error);
