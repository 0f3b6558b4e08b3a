#include "BoxShrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::uint32_t Opaque(unsigned red, unsigned green, unsigned blue)
{
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// 1.5 source pixels a target pixel both ways: three rows and columns make two, an even pixel
// weighing its source pixels 2 : 1 along each side, an odd one 1 : 2, all over nine.
void ShrinkHalfAgain(const RgbaRows& source, const ArgbRows& target)
{
    // The two target rows of three source rows, weighed down the columns; two pixels of padding
    // repeat the last column for an odd width's last footprint.
    const std::size_t channels = 4 * static_cast<std::size_t>(source.width);
    std::vector<std::uint16_t> upper(channels + 8), lower(channels + 8);
    const auto row = [&](int index) { return source.row(std::min(index, source.height - 1)); };
    const auto across = [&](const std::vector<std::uint16_t>& down, std::uint32_t* out) {
        const std::uint16_t* t = down.data();
        int x = 0;
        for (; x + 1 < target.width; x += 2, t += 12) {
            // The divisions by nine round; the compiler makes them multiplications.
            out[x] = Opaque((2 * t[0] + t[4] + 4) / 9, (2 * t[1] + t[5] + 4) / 9, (2 * t[2] + t[6] + 4) / 9);
            out[x + 1] = Opaque((t[4] + 2 * t[8] + 4) / 9, (t[5] + 2 * t[9] + 4) / 9, (t[6] + 2 * t[10] + 4) / 9);
        }
        if (x < target.width)
            out[x] = Opaque((2 * t[0] + t[4] + 4) / 9, (2 * t[1] + t[5] + 4) / 9, (2 * t[2] + t[6] + 4) / 9);
    };
    for (int y = 0; y < target.height; y += 2) {
        // Each row is used up before the next is asked for.
        const std::uint8_t* r = row(3 * y / 2);
        for (std::size_t c = 0; c < channels; ++c) upper[c] = static_cast<std::uint16_t>(2 * r[c]);
        r = row(3 * y / 2 + 1);
        for (std::size_t c = 0; c < channels; ++c) {
            upper[c] = static_cast<std::uint16_t>(upper[c] + r[c]);
            lower[c] = r[c];
        }
        r = row(3 * y / 2 + 2);
        for (std::size_t c = 0; c < channels; ++c) lower[c] = static_cast<std::uint16_t>(lower[c] + 2 * r[c]);
        for (std::size_t c = channels; c < channels + 8; ++c) {
            upper[c] = upper[c - 4];
            lower[c] = lower[c - 4];
        }
        across(upper, target.first + y * target.stride);
        if (y + 1 < target.height) across(lower, target.first + (y + 1) * target.stride);
    }
}

// Any footprint: weights along each side in 1/256, a target pixel's consecutive source pixels
// from `first` summing to 256.
struct SideTaps {
    std::vector<int> first, count;
    std::vector<std::uint32_t> weights;  // `most` a target pixel
    int most = 0;
};

constexpr std::uint32_t kOne = 256;

SideTaps TapsAlong(int sourceSide, int targetSide)
{
    const double footprint = BoxFootprint(sourceSide, targetSide);
    SideTaps taps;
    taps.most = MostRowsAtOnce(sourceSide, targetSide);
    taps.first.resize(targetSide);
    taps.count.resize(targetSide);
    taps.weights.assign(static_cast<std::size_t>(targetSide) * taps.most, 0);
    std::vector<double> shares(taps.most);
    for (int t = 0; t < targetSide; ++t) {
        const double low = t * footprint, high = low + footprint;
        const int first = static_cast<int>(std::floor(low));
        int count = 0;
        for (int s = first; s < high && count < taps.most; ++s, ++count)
            shares[count] = std::min(high, s + 1.0) - std::max(low, double(s));
        // The rounding's remainder goes to the largest share, so the weights sum to exactly one.
        std::uint32_t* weights = &taps.weights[static_cast<std::size_t>(t) * taps.most];
        std::uint32_t sum = 0;
        int largest = 0;
        for (int k = 0; k < count; ++k) {
            weights[k] = static_cast<std::uint32_t>(std::lround(shares[k] / footprint * kOne));
            sum += weights[k];
            if (shares[k] > shares[largest]) largest = k;
        }
        weights[largest] += kOne - sum;
        taps.first[t] = first;
        taps.count[t] = count;
    }
    return taps;
}

void ShrinkAnyFootprint(const RgbaRows& source, const ArgbRows& target)
{
    const SideTaps across = TapsAlong(source.width, target.width);
    const SideTaps down = TapsAlong(source.height, target.height);
    const std::size_t channels = 4 * static_cast<std::size_t>(source.width);
    std::vector<std::uint32_t> column(channels);  // the source rows under a target row, weighed
    for (int y = 0; y < target.height; ++y) {
        std::fill(column.begin(), column.end(), 0u);
        const std::uint32_t* weights = &down.weights[static_cast<std::size_t>(y) * down.most];
        for (int k = 0; k < down.count[y]; ++k) {
            const std::uint8_t* bytes = source.row(std::min(down.first[y] + k, source.height - 1));
            for (std::size_t c = 0; c < channels; ++c) column[c] += weights[k] * bytes[c];
        }
        std::uint32_t* out = target.first + y * target.stride;
        for (int x = 0; x < target.width; ++x) {
            const std::uint32_t* w = &across.weights[static_cast<std::size_t>(x) * across.most];
            std::uint32_t sum[3] = {kOne * kOne / 2, kOne * kOne / 2, kOne * kOne / 2};
            for (int k = 0; k < across.count[x]; ++k) {
                const std::uint32_t* texel =
                    &column[4 * static_cast<std::size_t>(std::min(across.first[x] + k, source.width - 1))];
                for (int c = 0; c < 3; ++c) sum[c] += w[k] * texel[c];
            }
            out[x] = Opaque(sum[0] >> 16, sum[1] >> 16, sum[2] >> 16);
        }
    }
}

}  // namespace

double BoxFootprint(int sourceSide, int targetSide)
{
    if (targetSide <= 0) return 1.0;
    if (std::abs(sourceSide - 1.5 * targetSide) <= 0.5) return 1.5;
    return double(sourceSide) / targetSide;
}

int MostRowsAtOnce(int sourceSide, int targetSide)
{
    return static_cast<int>(std::ceil(BoxFootprint(sourceSide, targetSide))) + 1;
}

void ShrinkBox(const RgbaRows& source, const ArgbRows& target)
{
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return;
    if (BoxFootprint(source.width, target.width) == 1.5 && BoxFootprint(source.height, target.height) == 1.5)
        ShrinkHalfAgain(source, target);
    else
        ShrinkAnyFootprint(source, target);
}
