#pragma once
// How far two pictures of the same size differ, pixel by pixel: what the tests that keep
// baseline pictures compare. A pixel's difference is its largest channel difference.
#include <QImage>

#include <algorithm>
#include <cstdlib>

struct PictureDifference {
    double mean = 0;  // of the pixels' differences
    double farShare = 0;  // share of pixels differing by more than FarLevels
    double differingShare = 0;  // share of pixels differing by more than RoundingLevels
    static constexpr int FarLevels = 48;
    static constexpr int RoundingLevels = 2;
};

inline PictureDifference ComparePictures(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32), b = second.convertToFormat(QImage::Format_RGB32);
    PictureDifference d;
    long long far = 0, differing = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int diff =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            sum += diff;
            far += diff > PictureDifference::FarLevels;
            differing += diff > PictureDifference::RoundingLevels;
        }
    }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / pixels;
    d.farShare = far / pixels;
    d.differingShare = differing / pixels;
    return d;
}

// Whether a test writes its expected files instead of comparing with them: TEST_GENERATE=1 in
// the environment (docs/TESTING.md).
inline bool GeneratingExpectedFiles() { return qEnvironmentVariable("TEST_GENERATE") == QLatin1String("1"); }
