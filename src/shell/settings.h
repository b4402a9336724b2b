#pragma once
// The player's options and remembered values: read at start-up, changed in memory while the game runs,
// written once at exit to $XDG_CONFIG_HOME/korvane/settings.ini.
#include <cstdint>
#include <filesystem>
#include <string>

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
    std::string DefaultHofName;
    bool UploadResult = true;
    int32_t StartMessageCount = 0;
    int32_t SoundVolume = 90;  // 1..101; 9 and below mean off
    int32_t MusicVolume = 60;
    int32_t WindowScale = 0;  // 0 automatic, 1..4
    SingleGameDefaults SingleDefaults;
};
inline SettingsState Settings;

std::filesystem::path SettingsFile();

bool ReadFullScreenSetting();
// Read with the full-screen setting, before the window exists; clamped to 0..4.
int32_t ReadWindowScaleSetting();
// Reads every other key; sets the audio's SoundEnabled and MusicEnabled from the volumes.
void LoadSettings();
// False when the file could not be written (the old one is then left as it was).
bool SaveSettings();

// The store's conversions, for the settings and their tests.
bool ParseBooleanSetting(const std::string& text);
int32_t ParseIntegerSetting(const std::string& text);
