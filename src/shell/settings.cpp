#include "shell/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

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

constexpr const char* kOptions = "Options";
constexpr const char* kSingleGameSection = "Single Game";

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

bool ReadBoolean(const IniStore& store, const char* section, const char* key, bool fallback) {
    const auto text = store.Get(section, key);
    return text ? ParseBooleanSetting(*text) : fallback;
}

int32_t ReadInteger(const IniStore& store, const char* section, const char* key, int32_t fallback) {
    const auto text = store.Get(section, key);
    return text ? ParseIntegerSetting(*text) : fallback;
}

int32_t ReadVolume(const IniStore& store, const char* key, int32_t fallback) {
    const int32_t value = ReadInteger(store, kOptions, key, fallback);
    return value > 101 ? 101 : (value < 1 ? 1 : value);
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

bool ReadFullScreenSetting() { return ReadBoolean(ReadStore(), kOptions, "Full Screen", false); }

int32_t ReadWindowScaleSetting() {
    const int32_t value = ReadInteger(ReadStore(), kOptions, "Window Scale", 0);
    return value > 4 ? 4 : (value < 0 ? 0 : value);
}

void LoadSettings() {
    IniStore store;
    if (store.Load(SettingsFile()) == IniStore::LoadResult::TooLarge) ReportDamagedFile(SettingsFile());
    SettingsState& s = Settings;
    s.InternetAlwaysConnected = ReadBoolean(store, kOptions, "Internet Always Connected", false);
    s.ShowHints = ReadBoolean(store, kOptions, "Show Hints", true);
    // Cut to what the name field holds, so the name window never starts with more.
    s.DefaultHofName =
        store.Get(kOptions, "Default Hall of Fame Name").value_or("").substr(0, kHofNameMaxLength);
    s.ShowMeanings = ReadBoolean(store, kOptions, "Show Meanings", true);
    s.ShowClock = ReadBoolean(store, kOptions, "Show Clock", true);
    s.ReduceMotion = ReadBoolean(store, kOptions, "Reduce Motion", false);
    s.Speak = ReadBoolean(store, kOptions, "Speak", false);
    s.UploadResult = ReadBoolean(store, kOptions, "Upload result to Internet", true);
    s.StartMessageCount = ReadInteger(store, kOptions, "Show Start New Game Message", 0);
    s.SingleDefaults.Rows = ReadInteger(store, kSingleGameSection, "Default Rows", 8);
    s.SingleDefaults.Columns = ReadInteger(store, kSingleGameSection, "Default Columns", 12);
    s.SingleDefaults.Minimum = ReadInteger(store, kSingleGameSection, "Default Minimum", 3);
    s.SingleDefaults.Maximum = ReadInteger(store, kSingleGameSection, "Default Maximum", 8);
    s.SingleDefaults.Bonus = ReadInteger(store, kSingleGameSection, "Default Bonus", 2);
    s.SingleDefaults.Help = ReadInteger(store, kSingleGameSection, "Default Help", 1);
    LimitSingleGame(s.SingleDefaults);
    s.SoundVolume = ReadVolume(store, "Sound Volume", 90);
    s.MusicVolume = ReadVolume(store, "Music Volume", 60);
    s.HallOfFameServer =
        store.Get(kOptions, "Hall of Fame Server").value_or(std::string(kDefaultHofServerUrl));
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

void SetGameKeys(IniStore& store) {
    const SettingsState& s = Settings;
    store.Set(kOptions, "Full Screen", BooleanText(s.FullScreen));
    store.Set(kOptions, "Sound Volume", std::to_string(s.SoundVolume));
    store.Set(kOptions, "Music Volume", std::to_string(s.MusicVolume));
    store.Set(kOptions, "Internet Always Connected", BooleanText(s.InternetAlwaysConnected));
    store.Set(kOptions, "Show Hints", BooleanText(s.ShowHints));
    store.Set(kOptions, "Show Meanings", BooleanText(s.ShowMeanings));
    store.Set(kOptions, "Show Clock", BooleanText(s.ShowClock));
    store.Set(kOptions, "Reduce Motion", BooleanText(s.ReduceMotion));
    store.Set(kOptions, "Speak", BooleanText(s.Speak));
    store.Set(kOptions, "Default Hall of Fame Name", s.DefaultHofName);
    store.Set(kOptions, "Upload result to Internet", BooleanText(s.UploadResult));
    store.Set(kOptions, "Show Start New Game Message", std::to_string(s.StartMessageCount));
    store.Set(kOptions, "Hall of Fame Server", s.HallOfFameServer);
    store.Set(kOptions, "Window Scale", std::to_string(s.WindowScale));
    store.Set(kSingleGameSection, "Default Rows", std::to_string(s.SingleDefaults.Rows));
    store.Set(kSingleGameSection, "Default Columns", std::to_string(s.SingleDefaults.Columns));
    store.Set(kSingleGameSection, "Default Minimum", std::to_string(s.SingleDefaults.Minimum));
    store.Set(kSingleGameSection, "Default Maximum", std::to_string(s.SingleDefaults.Maximum));
    store.Set(kSingleGameSection, "Default Bonus", std::to_string(s.SingleDefaults.Bonus));
    store.Set(kSingleGameSection, "Default Help", std::to_string(s.SingleDefaults.Help));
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
