#include "platform/smooth_stretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr Pixel kWeightOne = 256;

// Where an output pixel samples the source: the two source pixels round it (clamped to the edge) and the
// weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    Pixel weight = 0;
};

std::vector<Tap> Taps(int source, int output) {
    std::vector<Tap> taps(static_cast<std::size_t>(output));
    for (int d = 0; d < output; ++d) {
        const double at = (d + 0.5) * source / output - 0.5;
        const double before = std::floor(at);
        const int first = static_cast<int>(before);
        taps[static_cast<std::size_t>(d)] = {std::clamp(first, 0, source - 1),
                                             std::clamp(first + 1, 0, source - 1),
                                             static_cast<Pixel>(std::lround((at - before) * kWeightOne))};
    }
    return taps;
}

// a + ((b - a) * weight + 128) / 256 rounded down, for each channel: the same as
// (a * (256 - weight) + b * weight + 128) / 256, whose terms never go negative, so red and blue share
// one multiplication (their products stay in separate 16-bit lanes) and green takes another.
Pixel LerpPixel(Pixel a, Pixel b, Pixel weight) {
    const Pixel keep = kWeightOne - weight;
    const Pixel redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const Pixel green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x008000u) >> 8) & 0x00FF00u;
    return redBlue | green;
}

}  // namespace

void SmoothStretch(const Canvas& picture, Pixel* out, int pitch, int width, int height) {
    const int sourceWidth = picture.Width(), sourceHeight = picture.Height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return;
    const std::vector<Tap> columns = Taps(sourceWidth, width), rows = Taps(sourceHeight, height);
    // Source rows filtered across, two at a time: output rows between the same two source rows share them.
    // Row r is kept in slot r % 2, so the two rows an output row needs never take each other's place.
    std::vector<Pixel> across[2] = {std::vector<Pixel>(static_cast<std::size_t>(width)),
                                    std::vector<Pixel>(static_cast<std::size_t>(width))};
    int acrossRow[2] = {-1, -1};
    const auto filteredAcross = [&](int sourceRow) -> const std::vector<Pixel>& {
        const int slot = sourceRow % 2;
        if (acrossRow[slot] == sourceRow) return across[slot];
        const Pixel* row = picture.Row(sourceRow);
        for (int x = 0; x < width; ++x) {
            const Tap& tap = columns[static_cast<std::size_t>(x)];
            across[slot][static_cast<std::size_t>(x)] =
                LerpPixel(row[tap.first], row[tap.second], tap.weight);
        }
        acrossRow[slot] = sourceRow;
        return across[slot];
    };
    for (int y = 0; y < height; ++y) {
        const Tap& tap = rows[static_cast<std::size_t>(y)];
        const std::vector<Pixel>& upper = filteredAcross(tap.first);
        const std::vector<Pixel>& lower = filteredAcross(tap.second);
        Pixel* __restrict dest = out + static_cast<std::ptrdiff_t>(y) * pitch;
        const Pixel* __restrict top = upper.data();
        const Pixel* __restrict bottom = lower.data();
        const Pixel weight = tap.weight;
        for (int x = 0; x < width; ++x) dest[x] = LerpPixel(top[x], bottom[x], weight);
    }
}

}  // namespace platform
