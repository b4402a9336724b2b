/*
 * Reads a regular file into a string in 64 KiB chunks, and stops once it holds one byte more than
 * the caller's limit.
 */
#include "base/read_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace base {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized by the file, not by the limit: a small settings file never costs a megabyte of zeros.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::string bytes;
    // The extra byte is room for the one that shows the file is too long. When the size is
    // unknown, only that byte is reserved.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(ec ? 0 : size, maxBytes)) + 1);
    std::array<char, 65536> chunk;
    while (bytes.size() <= maxBytes) {
        // Each pass asks only for the room left up to maxBytes + 1, so with maxBytes 10 a 50-byte
        // file yields 11 bytes. A short read means end of file, which sets eof and fail but not
        // bad, so the last partial chunk is kept.
        const std::size_t want = std::min(chunk.size(), maxBytes + 1 - bytes.size());
        in.read(chunk.data(), static_cast<std::streamsize>(want));
        if (in.bad()) return std::nullopt;
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.append(chunk.data(), got);
        if (got < want) break;
    }
    return bytes;
}

}  // namespace base
