#include "shell/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "audio/audio.h"
#include "audio/speech.h"
#include "base/paths.h"
#include "engine/flags.h"
#include "platform/message_box.h"
#include "play/level_setup.h"
#include "play/play_state.h"
#include "session/screen_state.h"
#include "shell/ini_store.h"

namespace {

// Parses the whole text (spaces around allowed) as a decimal number.
bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && std::isfinite(value);
}

bool EqualsIgnoringCase(std::string text, const char* word) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text == word;
}

IniStore ReadStore() {
    IniStore store;
    store.Load(SettingsFile());
    return store;
}

// The first free name beside the file: a damaged copy is never written over, not even an older one.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        // link refuses an existing name, where a rename would replace it.
        if (link(file.c_str(), aside.c_str()) == 0) {
            unlink(file.c_str());
            return aside;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Names only: the texts are Windows-1252, and the folder's name may not be.
void ReportDamagedFile(const std::filesystem::path& file) {
    const auto aside = KeepAside(file);
    const std::string name = file.filename().string();
    platform::ShowMessageBox(
        platform::MessageIcon::Warning, "Korvane",
        "Korvane's settings file (" + name + ") is damaged, so the default settings are used.\r\n\r\n" +
            (aside ? "The damaged file is kept beside it as " + aside->filename().string() + "."
                   : "The damaged file could not be moved aside; it is left as it is and not written to."));
}

template <typename... Kinds>
struct ByKind : Kinds... {
    using Kinds::operator()...;
};
template <typename... Kinds>
ByKind(Kinds...) -> ByKind<Kinds...>;

// The key's value in store, or its value in defaults when the key is missing, into s.
void ReadKey(const IniStore& store, const SettingKey& key, const SettingsState& defaults, SettingsState& s) {
    const std::optional<std::string> text = store.Get(key.section, key.name);
    auto number = [&](int32_t fallback) {
        return std::clamp(text ? ParseIntegerSetting(*text) : fallback, key.lowest, key.highest);
    };
    std::visit(
        ByKind{
            [&](bool SettingsState::*m) { s.*m = text ? ParseBooleanSetting(*text) : defaults.*m; },
            [&](int32_t SettingsState::*m) { s.*m = number(defaults.*m); },
            [&](std::string SettingsState::*m) { s.*m = text ? text->substr(0, key.longest) : defaults.*m; },
            [&](int32_t SingleGameDefaults::*m) { s.SingleDefaults.*m = number(defaults.SingleDefaults.*m); },
        },
        key.member);
}

// A key read on its own before the window exists.
SettingsState ReadBeforeWindow(const SettingMember& member) {
    const IniStore store = ReadStore();
    const SettingsState defaults;
    SettingsState read;
    for (const SettingKey& key : kSettingKeys)
        if (key.member == member) ReadKey(store, key, defaults, read);
    return read;
}

const char* BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

bool ParseBooleanSetting(const std::string& text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    double number = 0;
    if (ParseNumber(text, number)) return number != 0;
    return true;  // anything else, the empty text included
}

int32_t ParseIntegerSetting(const std::string& text) {
    double number = 0;
    if (!ParseNumber(text, number)) return 0;
    number = std::nearbyint(number);  // halves to even
    if (number > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (number < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(number);
}

std::filesystem::path SettingsFile() { return base::ConfigDir() / "settings.ini"; }

bool ReadFullScreenSetting() { return ReadBeforeWindow(&SettingsState::FullScreen).FullScreen; }

int32_t ReadWindowScaleSetting() { return ReadBeforeWindow(&SettingsState::WindowScale).WindowScale; }

void LoadSettings() {
    IniStore store;
    if (store.Load(SettingsFile()) == IniStore::LoadResult::TooLarge) ReportDamagedFile(SettingsFile());
    const SettingsState defaults;
    for (const SettingKey& key : kSettingKeys)
        if (!key.readBeforeWindow) ReadKey(store, key, defaults, Settings);
    LimitSingleGame(Settings.SingleDefaults);
    ApplySettings();
}

void ApplySettings() {
    Audio.SoundEnabled = ToFlag(Settings.SoundVolume > 9);
    Audio.MusicEnabled = ToFlag(Settings.MusicVolume > 9);
    LevelSetup.HintsOption = Settings.ShowHints;
    PlayScreen().ShowMeanings = Settings.ShowMeanings;
    PlayScreen().ShowClock = Settings.ShowClock;
    Screens().ReduceMotion = Settings.ReduceMotion;
    Speech().Enabled = Settings.Speak;
    HofServerUrl = Settings.HallOfFameServer;
}

void LimitSingleGame(SingleGameDefaults& d) {
    d.Rows = std::clamp(d.Rows, 3, 15);
    d.Columns = std::clamp(d.Columns, 3, 15);
    d.Minimum = std::clamp(d.Minimum, 2, 12);
    d.Maximum = std::clamp(d.Maximum, 2, 12);
    d.Bonus = std::clamp(d.Bonus, 0, 6);
    d.Help = std::clamp(d.Help, 0, 4);
    if (d.Maximum < d.Minimum) d.Minimum = d.Maximum;
}

namespace {

std::string TextOf(const SettingsState& s, const SettingMember& member) {
    return std::visit(ByKind{
                          [&](bool SettingsState::*m) -> std::string { return BooleanText(s.*m); },
                          [&](int32_t SettingsState::*m) { return std::to_string(s.*m); },
                          [&](std::string SettingsState::*m) { return s.*m; },
                          [&](int32_t SingleGameDefaults::*m) { return std::to_string(s.SingleDefaults.*m); },
                      },
                      member);
}

void SetGameKeys(IniStore& store) {
    for (const SettingKey& key : kSettingKeys) store.Set(key.section, key.name, TextOf(Settings, key.member));
}

}  // namespace

bool SaveSettings() {
    IniStore store;  // keeps keys this version does not know
    // A damaged file that could not be moved aside is the player's to look at, never written over.
    if (store.Load(SettingsFile()) == IniStore::LoadResult::TooLarge) return false;
    SetGameKeys(store);
    // What the game writes it must read back: when the keys it does not know leave no room for its own,
    // only its own are kept.
    if (!store.FitsInFile()) {
        store = IniStore{};
        SetGameKeys(store);
    }
    return store.Save(SettingsFile());
}
