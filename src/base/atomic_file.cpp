#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

namespace base {

namespace {

namespace fs = std::filesystem;

// Temporary files are named after the target: its name, a dot and mkstemp's six characters.
constexpr std::string_view kTempPattern = ".XXXXXX";

// A save killed between mkstemp and rename leaves its temporary file behind; the next save of the same
// file clears them, so they never pile up.
void RemoveStaleTempFiles(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + kTempPattern.size() - 1 && name.starts_with(prefix) &&
            it->is_regular_file(ec) && !it->is_symlink(ec)) {
            fs::remove(it->path(), ec);
        }
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems cannot sync a folder, and the new file
// is in place either way.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A symlinked file (a settings file kept elsewhere) is written at its target, and the link stays.
fs::path WriteTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

// The mode the new file gets: the replaced file's own, or 0644 for a new one. Only a regular file is
// replaced: a FIFO, a device or a folder is refused as it is.
std::optional<mode_t> ModeFor(const fs::path& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? std::optional<mode_t>(0644) : std::nullopt;
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mode & 07777;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
    const fs::path path = WriteTarget(requested);
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const std::optional<mode_t> mode = ModeFor(path);
    if (!mode) return false;
    RemoveStaleTempFiles(path);
    std::string temp = path.string() + std::string(kTempPattern);
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && fchmod(fd, *mode) == 0 && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace base
