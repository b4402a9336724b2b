/*
 * Finds the program's data folder, the user's data and config folders, and data files inside the
 * first. The data folder is an override when one is set. Otherwise it is worked out once and
 * cached: the executable's folder if it holds images, else ../share/korvane beside it, else the
 * executable's folder again.
 */
#include "base/paths.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace base {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& OverriddenDataDir() {
    static std::optional<fs::path> dir;
    return dir;
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    // An XDG variable counts only when set to an absolute path; otherwise the fallback goes under
    // HOME, or under the temp folder when HOME is unset or empty.
    if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute()) {
        return fs::path(value) / "korvane";
    }
    const char* home = std::getenv("HOME");
    fs::path base = (home && *home) ? fs::path(home) : fs::temp_directory_path();
    return base / fallbackUnderHome / "korvane";
}

}  // namespace

fs::path ProgramDataDir() {
    // The override is checked on every call, so it wins even after the cached value exists.
    if (OverriddenDataDir()) return *OverriddenDataDir();
    static const fs::path dir = [] {
        const fs::path exeDir = ExecutableDir();
        std::error_code ec;
        if (fs::is_directory(exeDir / "images", ec)) return exeDir;
        const fs::path installed = exeDir.parent_path() / "share" / "korvane";
        if (fs::is_directory(installed, ec)) return installed;
        return exeDir;
    }();
    return dir;
}

void SetProgramDataDir(const fs::path& dir) { OverriddenDataDir() = dir; }

fs::path UserDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }

fs::path ConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

fs::path DataFile(std::string_view relative) {
    std::string cleaned(relative);
    for (char& c : cleaned) {
        if (c == '\\') c = '/';
    }
    while (!cleaned.empty() && cleaned.front() == '/') cleaned.erase(cleaned.begin());
    return ProgramDataDir() / cleaned;
}

}  // namespace base
