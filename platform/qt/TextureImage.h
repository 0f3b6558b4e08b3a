#pragma once
// Reading a picture file for a texture, with the reason in words when it cannot be used.
#include <QImage>
#include <QString>

struct TextureImage {
    QImage image;  // null when the file was refused
    QString problem;  // why it was refused, or what is wrong with a picture read all the same
};

// Decoding may take at most this much memory; a larger picture is refused with its size.
constexpr qint64 TextureDecodeLimitBytes = qint64(512) << 20;

// Reads the picture at path, scaled down in proportion so that neither side exceeds maxSide
// (the texture then takes bounded memory and the same picture covers the same surface). A
// picture the decoder had to complete itself (a truncated or damaged file) is read with a
// problem saying so.
TextureImage ReadTextureImage(const QString& path, int maxSide);
