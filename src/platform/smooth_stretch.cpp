#include "platform/smooth_stretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kWeightOne = 256;

// Where an output pixel samples the source: the nearer source pixel before it and the weight of the one
// after it.
struct Tap {
    int first = 0;
    int weight = 0;
};

std::vector<Tap> Taps(int source, int output) {
    std::vector<Tap> taps(static_cast<std::size_t>(output));
    for (int d = 0; d < output; ++d) {
        const double at = (d + 0.5) * source / output - 0.5;
        const double first = std::floor(at);
        taps[static_cast<std::size_t>(d)] = {static_cast<int>(first),
                                             static_cast<int>(std::lround((at - first) * kWeightOne))};
    }
    return taps;
}

int Lerp(int a, int b, int weight) { return a + (((b - a) * weight + kWeightOne / 2) >> 8); }

Pixel LerpPixel(Pixel a, Pixel b, int weight) {
    Pixel mixed = 0;
    for (int shift : {0, 8, 16}) {
        const int channel =
            Lerp(static_cast<int>((a >> shift) & 0xFF), static_cast<int>((b >> shift) & 0xFF), weight);
        mixed |= static_cast<Pixel>(channel) << shift;
    }
    return mixed;
}

}  // namespace

void SmoothStretch(const Canvas& picture, Pixel* out, int pitch, int width, int height) {
    const int sourceWidth = picture.Width(), sourceHeight = picture.Height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return;
    const std::vector<Tap> columns = Taps(sourceWidth, width), rows = Taps(sourceHeight, height);
    const auto clamped = [](int at, int size) { return std::clamp(at, 0, size - 1); };
    // Source rows filtered across, two at a time: output rows between the same two source rows share them.
    std::vector<Pixel> across[2] = {std::vector<Pixel>(static_cast<std::size_t>(width)),
                                    std::vector<Pixel>(static_cast<std::size_t>(width))};
    int acrossRow[2] = {-1, -1};
    const auto filteredAcross = [&](int sourceRow, int slot) -> const std::vector<Pixel>& {
        if (acrossRow[slot] == sourceRow) return across[slot];
        if (acrossRow[1 - slot] == sourceRow) return across[1 - slot];
        const Pixel* row = picture.Row(sourceRow);
        for (int x = 0; x < width; ++x) {
            const Tap& tap = columns[static_cast<std::size_t>(x)];
            across[slot][static_cast<std::size_t>(x)] = LerpPixel(
                row[clamped(tap.first, sourceWidth)], row[clamped(tap.first + 1, sourceWidth)], tap.weight);
        }
        acrossRow[slot] = sourceRow;
        return across[slot];
    };
    for (int y = 0; y < height; ++y) {
        const Tap& tap = rows[static_cast<std::size_t>(y)];
        const int above = clamped(tap.first, sourceHeight), below = clamped(tap.first + 1, sourceHeight);
        const std::vector<Pixel>& upper = filteredAcross(above, above % 2);
        const std::vector<Pixel>& lower = filteredAcross(below, below % 2);
        Pixel* dest = out + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            dest[x] =
                LerpPixel(upper[static_cast<std::size_t>(x)], lower[static_cast<std::size_t>(x)], tap.weight);
    }
}

}  // namespace platform
