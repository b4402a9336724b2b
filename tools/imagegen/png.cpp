// PNG with opacity, for the desktop's icon theme (the game itself reads only BMP).
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

namespace imagegen {

namespace {

// Writes v most significant byte first, as PNG length, size and CRC fields require; for example
// 300 becomes 00 00 01 2C.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts only the data, while the CRC covers type and data but not the length, which is
// why start is taken after the length is written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

// Returns false when compression, opening, writing or closing fails; create_directories reports
// its own failure by throwing.
bool WritePng(const std::string& path, const Image& img) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Each row: filter type 0 (none), then red, green, blue, opacity.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(img.h) * (1 + 4 * static_cast<size_t>(img.w)));
    for (int y = 0; y < img.h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < img.w; ++x) {
            const uint8_t a = img.A(x, y);
            // Pixels with no opacity are written as black, so hidden colour does not end up in the
            // file.
            const Rgb c = a ? img.Get(x, y) : Rgb{};
            raw.insert(raw.end(), {c.r, c.g, c.b, a});
        }
    }
    // compressBound gives the worst-case size, and compress2 overwrites packedSize with the real
    // length, which the resize below trims to; 9 asks for the strongest compression.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(img.w));
    Put32(header, static_cast<uint32_t>(img.h));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no filter, no interlace

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Close is checked as well as write, because buffered data can still fail to reach the file on
    // close.
    return std::fclose(f) == 0 && ok;
}

}  // namespace imagegen
