#include "BackBufferShrink.h"

#include "GLDevice.h"

#include "platform/BoxShrink.h"

#include <algorithm>

namespace {

// Rows read at once: 48 rows of a 2880-pixel-wide buffer are half a megabyte.
constexpr int kBandRows = 48;

}  // namespace

bool ShrinkBackBuffer(d3d::GLDevice& device, QImage& image, std::vector<std::uint8_t>& band)
{
    if (!device.MakeCurrent()) return false;
    const int width = device.BackBufferWidth(), height = device.BackBufferHeight();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    const int bandRows = std::min(height, std::max(kBandRows, MostRowsAtOnce(height, image.height())));
    band.resize(rowBytes * bandRows);
    int bandFirst = 0, bandCount = 0;
    const auto row = [&](int index) -> const std::uint8_t* {
        if (index < bandFirst || index >= bandFirst + bandCount) {
            bandFirst = index;
            bandCount = std::min(bandRows, height - index);
            if (!device.ReadBackBufferRows(bandFirst, bandCount, band.data())) std::fill(band.begin(), band.end(), 0);
        }
        return band.data() + (index - bandFirst) * rowBytes;
    };
    // Both pictures bottom row first.
    const std::ptrdiff_t line = image.bytesPerLine() / 4;
    auto* bottom = reinterpret_cast<std::uint32_t*>(image.bits()) + (image.height() - 1) * line;
    ShrinkBox({row, width, height}, {bottom, -line, image.width(), image.height()});
    return true;
}
