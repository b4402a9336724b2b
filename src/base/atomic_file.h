#pragma once
// Writes that never leave half a file: the bytes go to a temporary file in the same folder, are flushed to
// disk and then renamed over the old file.
#include <filesystem>
#include <string_view>

namespace base {

// Creates missing parent folders, writes through a symbolic link to its target and clears temporary files
// left by an earlier save that was killed. The new file keeps the replaced one's mode; only a regular file
// is replaced. Returns false (and leaves any old file untouched) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace base
