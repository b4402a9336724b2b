#pragma once
// Bounded reads of the game's own files: only regular files are read (a FIFO or a device could block or
// never end), and never more than the caller's limit.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace base {

// The first maxBytes + 1 bytes of the file at most (so a caller can tell a file that is too long), or
// nothing when it is missing, not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace base
