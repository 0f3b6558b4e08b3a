#pragma once
// The name filter of the open-picture dialog, built from the formats the image loader reads
// on this machine (Qt's own and its image format plugins): "Все изображения (...)" first,
// then one entry per format.
#include <QString>

QString OpenPictureFilter();
