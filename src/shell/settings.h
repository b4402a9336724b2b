#pragma once
// The player's options and remembered values: read at start-up, changed in memory while the game runs,
// written once at exit to $XDG_CONFIG_HOME/korvane/settings.ini.
#include <cstdint>
#include <filesystem>
#include <string>

#include "halloffame/internet_hof.h"

struct SingleGameDefaults {
    int32_t Rows = 8;
    int32_t Columns = 12;
    int32_t Minimum = 3;
    int32_t Maximum = 8;
    int32_t Bonus = 2;
    int32_t Help = 1;
};

struct SettingsState {
    bool FullScreen = false;
    bool InternetAlwaysConnected = false;
    bool ShowHints = true;
    bool ShowMeanings = true;  // the pointer resting on a word shows its meaning
    std::string DefaultHofName;
    bool UploadResult = true;
    int32_t StartMessageCount = 0;
    int32_t SoundVolume = 90;  // 1..101; 9 and below mean off
    int32_t MusicVolume = 60;
    int32_t WindowScale = 0;  // 0 automatic, 1..4
    SingleGameDefaults SingleDefaults;
    // Base URL of the Internet hall of fame (http or https); by default the project's own server on this
    // machine, so the Internet tables work once it runs.
    std::string HallOfFameServer{kDefaultHofServerUrl};
};
inline SettingsState Settings;

std::filesystem::path SettingsFile();

bool ReadFullScreenSetting();
// Read with the full-screen setting, before the window exists; clamped to 0..4.
int32_t ReadWindowScaleSetting();
// Reads every other key, limits the single-game defaults to their ranges and applies the settings.
void LoadSettings();
// Pushes the settings the running game copies (sound and music on, hints) to where they are used, so a
// changed option takes effect at once.
void ApplySettings();
// Rows and columns 3..15, word lengths 2..12 with the minimum not above the maximum, 0..6 bonus words,
// 0..4 help letters.
void LimitSingleGame(SingleGameDefaults& defaults);
// False when the file could not be written (the old one is then left as it was).
bool SaveSettings();

// The store's conversions, for the settings and their tests.
bool ParseBooleanSetting(const std::string& text);
int32_t ParseIntegerSetting(const std::string& text);
