/*
 * Reads a whole regular file into memory, reading at most one byte past a size cap.
 */
#include "platform/read_file.h"

#include <fstream>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    // Reading one byte beyond maxBytes lets the caller detect an oversized file, because its
    // result is then longer than maxBytes.
    bytes.resize(maxBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    // A short read at end of file sets failbit but not badbit, so a small file still succeeds,
    // with gcount as its length.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace platform
