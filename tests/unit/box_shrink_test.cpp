// The processor's box filter against the filter's definition, computed plainly in doubles: the
// mean of the source pixels under each footprint, weighed by shared area, the edge pixel taken
// again past the edge.
#include "platform/BoxShrink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;
    std::uint8_t At(int x, int y, int channel) const
    {
        x = std::min(x, width - 1), y = std::min(y, height - 1);
        return rgba[4 * (static_cast<std::size_t>(y) * width + x) + channel];
    }
};

Picture Noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Picture picture{width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
    for (auto& byte : picture.rgba) byte = static_cast<std::uint8_t>(random() & 0xFF);
    return picture;
}

// The picture's rows, each asked for checked against the order the filter promises: rising, but
// for the last row of a target row asked for again.
std::function<const std::uint8_t*(int)> RowsOf(const Picture& picture)
{
    return [&picture, last = -1](int index) mutable {
        EXPECT_GE(index, last - 1) << "a row asked for out of order";
        EXPECT_TRUE(index >= 0 && index < picture.height) << index;
        last = std::max(last, index);
        return picture.rgba.data() + 4 * static_cast<std::size_t>(index) * picture.width;
    };
}

double Share(double low, double high, int pixel)
{
    return std::max(0.0, std::min(high, pixel + 1.0) - std::max(low, double(pixel)));
}

double Expected(const Picture& source, int x, int y, int width, int height, int channel)
{
    const double across = BoxFootprint(source.width, width), down = BoxFootprint(source.height, height);
    const double left = x * across, bottom = y * down;
    double sum = 0;
    for (int row = int(bottom); row < bottom + down; ++row)
        for (int column = int(left); column < left + across; ++column)
            sum += Share(left, left + across, column) * Share(bottom, bottom + down, row) *
                source.At(column, row, channel);
    return sum / (across * down);
}

TEST(BoxShrink, EveryPixelIsTheBoxOfItsFootprint)
{
    const struct {
        int sourceWidth, sourceHeight, width, height;
    } cases[] = {
        {150, 120, 100, 80},  // the frame loop's proportion
        {152, 122, 101, 81},  // odd sides: half a pixel over at the far end
        {151, 121, 101, 81},  // odd sides: the last footprint reaches half a pixel past the edge
        {160, 120, 40, 30},  // four pixels a pixel
        {97, 61, 41, 26},  // no simple ratio
        {20, 10, 45, 25},  // fewer source pixels than target ones
        {1, 1, 7, 5},  // the device's first buffer, before anything is drawn
    };
    for (const auto& c : cases) {
        const Picture source = Noise(c.sourceWidth, c.sourceHeight, unsigned(c.width * 131 + c.height));
        std::vector<std::uint32_t> target(static_cast<std::size_t>(c.width) * c.height, 0);
        ShrinkBox({RowsOf(source), c.sourceWidth, c.sourceHeight}, {target.data(), c.width, c.width, c.height});
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const std::uint32_t pixel = target[static_cast<std::size_t>(y) * c.width + x];
                ASSERT_EQ(0xFF000000u, pixel & 0xFF000000u);
                const int shown[3] = {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
                for (int channel = 0; channel < 3; ++channel) {
                    const double expected = Expected(source, x, y, c.width, c.height, channel);
                    if (std::abs(shown[channel] - expected) > 1.0 && ++wrong <= 3)
                        ADD_FAILURE() << c.sourceWidth << "x" << c.sourceHeight << " onto " << c.width << "x"
                                      << c.height << ", (" << x << ", " << y << ") channel " << channel << ": "
                                      << shown[channel] << ", the box " << expected;
                }
            }
        EXPECT_EQ(0, wrong);
    }
}

TEST(BoxShrink, RowsRunEitherWay)
{
    // Written bottom row first into a picture stored top row first, as the panel does: the
    // result is the same picture upside down.
    const Picture source = Noise(90, 60, 7);
    const int width = 60, height = 40;
    std::vector<std::uint32_t> down(static_cast<std::size_t>(width) * height), up(down.size());
    ShrinkBox({RowsOf(source), 90, 60}, {down.data(), width, width, height});
    ShrinkBox({RowsOf(source), 90, 60}, {up.data() + (height - 1) * width, -width, width, height});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(down[static_cast<std::size_t>(y) * width + x],
                      up[static_cast<std::size_t>(height - 1 - y) * width + x]);
}

}  // namespace
