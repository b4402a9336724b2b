// Minimal reader for the 24-bit BMP files the picture tool writes; tests only.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace content_test {

// Defaulted equality compares r, g and b in turn, letting tests compare pixels directly.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

constexpr Pixel kWhiteKey{255, 255, 255};
constexpr Pixel kMagentaKey{255, 0, 255};

struct Bmp {
    bool ok = false;
    std::string error;
    int w = 0, h = 0;
    std::vector<Pixel> px;  // top row first
    // Row-major with row 0 at the top; x and y are not range-checked.
    Pixel At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

inline Bmp ReadBmp(const std::string& path) {
    Bmp bmp;
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // BMP fields are little-endian; u32 joins two u16 reads, low half first.
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(d[at] | d[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // 54 bytes is the 14-byte file header plus the 40-byte info header read below.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
        bmp.error = "not a BMP: " + path;
        return bmp;
    }
    const int32_t height = static_cast<int32_t>(u32(22));
    // The file must have a 40-byte info header, 24 bits per pixel and no compression. A positive
    // height marks rows stored bottom-up.
    if (u32(14) != 40 || u16(28) != 24 || u32(30) != 0 || height <= 0) {
        bmp.error = "not a plain 24-bit bottom-up BMP: " + path;
        return bmp;
    }
    bmp.w = static_cast<int>(u32(18));
    bmp.h = height;
    // Each stored row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, rounded to
    // 16.
    const size_t stride = (static_cast<size_t>(bmp.w) * 3 + 3) & ~size_t{3};
    const size_t offset = u32(10);
    if (d.size() < offset + stride * bmp.h) {
        bmp.error = "truncated: " + path;
        return bmp;
    }
    bmp.px.resize(static_cast<size_t>(bmp.w) * bmp.h);
    for (int y = 0; y < bmp.h; ++y) {
        // Storage is bottom-up, so output row 0 comes from the last stored row.
        const uint8_t* row = d.data() + offset + stride * (bmp.h - 1 - y);
        // Each stored pixel is ordered blue, green, red, and is swapped into r, g, b.
        for (int x = 0; x < bmp.w; ++x)
            bmp.px[static_cast<size_t>(y) * bmp.w + x] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    }
    bmp.ok = true;
    return bmp;
}

}  // namespace content_test
