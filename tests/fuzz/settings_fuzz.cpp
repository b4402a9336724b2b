// settings.ini: any file gives settings within their ranges; a file too large to be settings is kept aside
// under a name of its own, and the next save writes a fresh file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/message_box.h"
#include "shell/ini_store.h"
#include "shell/settings.h"

namespace {

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The settings are read from $XDG_CONFIG_HOME/korvane/settings.ini: a folder of this run's own.
const std::filesystem::path& SettingsPath() {
    static const std::filesystem::path path = [] {
        char folder[] = "/tmp/korvane_fuzz_settings_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        setenv("XDG_CONFIG_HOME", folder, 1);
        std::filesystem::create_directories(SettingsFile().parent_path());
        platform::SetMessageBoxSink([](platform::MessageIcon, const std::string&, const std::string&) {});
        return SettingsFile();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings = SettingsState{};
    LoadSettings();
    const SettingsState& s = Settings;
    const SingleGameDefaults& d = s.SingleDefaults;
    if (!Within(s.SoundVolume, 1, 101) || !Within(s.MusicVolume, 1, 101) || !Within(d.Rows, 3, 15) ||
        !Within(d.Columns, 3, 15) || !Within(d.Minimum, 2, 12) || !Within(d.Maximum, 2, 12) ||
        d.Minimum > d.Maximum || !Within(d.Bonus, 0, 6) || !Within(d.Help, 0, 4) ||
        !Within(ReadWindowScaleSetting(), 0, 4) || s.DefaultHofName.size() > kHofNameMaxLength)
        std::abort();
    std::filesystem::path aside = SettingsPath();
    aside += ".damaged";
    const bool tooLarge = size > IniStore::kMaxFileBytes;
    if (std::filesystem::exists(aside) != tooLarge || std::filesystem::exists(SettingsPath()) == tooLarge)
        std::abort();
    std::filesystem::remove(aside);
    return 0;
}
