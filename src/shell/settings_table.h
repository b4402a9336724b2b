#pragma once
// Every key of settings.ini in one table: its section and name, the member of SettingsState it fills, and
// for a number the range a read value is held to. A member's initializer is its default, which a missing
// key reads as. Loading, saving and the defaults all go by the table: a new setting is a member and a row
// here, and the code that uses it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "halloffame/internet_hof.h"

struct SingleGameDefaults {
    int32_t Rows = 8;
    int32_t Columns = 12;
    int32_t Minimum = 3;
    int32_t Maximum = 8;
    int32_t Bonus = 2;
    int32_t Help = 1;

    bool operator==(const SingleGameDefaults&) const = default;
};

// The hall-of-fame name field's length, in characters.
constexpr std::size_t kHofNameMaxLength = 20;

struct SettingsState {
    bool FullScreen = false;
    bool InternetAlwaysConnected = false;
    bool ShowHints = true;
    bool ShowMeanings = true;   // the pointer resting on a word shows its meaning
    bool ShowClock = true;      // the timed game's running time is drawn during play
    bool ReduceMotion = false;  // transitions cut, the generator's grid at once, glows still
    bool Speak = false;         // announcements spoken and logged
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

    bool operator==(const SettingsState&) const = default;
};

// Which member of SettingsState (or of its single-game defaults) a key fills.
using SettingMember = std::variant<bool SettingsState::*, int32_t SettingsState::*,
                                   std::string SettingsState::*, int32_t SingleGameDefaults::*>;

inline constexpr int32_t kNoLowest = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kNoHighest = std::numeric_limits<int32_t>::max();

struct SettingKey {
    const char* section;
    const char* name;
    SettingMember member;
    int32_t lowest = kNoLowest;  // a number read is held to lowest..highest
    int32_t highest = kNoHighest;
    std::size_t longest = std::string::npos;  // a text read is cut to this many characters
    bool readBeforeWindow = false;            // read on its own at start-up, not by LoadSettings
};

inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kSingleGameSection = "Single Game";

// In the order the file lists them. The single-game defaults are limited together after reading
// (LimitSingleGame).
inline const auto kSettingKeys = std::to_array<SettingKey>({
    {kOptionsSection, "Full Screen", &SettingsState::FullScreen, kNoLowest, kNoHighest, std::string::npos,
     true},
    {kOptionsSection, "Sound Volume", &SettingsState::SoundVolume, 1, 101},
    {kOptionsSection, "Music Volume", &SettingsState::MusicVolume, 1, 101},
    {kOptionsSection, "Internet Always Connected", &SettingsState::InternetAlwaysConnected},
    {kOptionsSection, "Show Hints", &SettingsState::ShowHints},
    {kOptionsSection, "Show Meanings", &SettingsState::ShowMeanings},
    {kOptionsSection, "Show Clock", &SettingsState::ShowClock},
    {kOptionsSection, "Reduce Motion", &SettingsState::ReduceMotion},
    {kOptionsSection, "Speak", &SettingsState::Speak},
    // Cut to what the name field holds, so the name window never starts with more.
    {kOptionsSection, "Default Hall of Fame Name", &SettingsState::DefaultHofName, kNoLowest, kNoHighest,
     kHofNameMaxLength},
    {kOptionsSection, "Upload result to Internet", &SettingsState::UploadResult},
    {kOptionsSection, "Show Start New Game Message", &SettingsState::StartMessageCount},
    {kOptionsSection, "Hall of Fame Server", &SettingsState::HallOfFameServer},
    {kOptionsSection, "Window Scale", &SettingsState::WindowScale, 0, 4, std::string::npos, true},
    {kSingleGameSection, "Default Rows", &SingleGameDefaults::Rows},
    {kSingleGameSection, "Default Columns", &SingleGameDefaults::Columns},
    {kSingleGameSection, "Default Minimum", &SingleGameDefaults::Minimum},
    {kSingleGameSection, "Default Maximum", &SingleGameDefaults::Maximum},
    {kSingleGameSection, "Default Bonus", &SingleGameDefaults::Bonus},
    {kSingleGameSection, "Default Help", &SingleGameDefaults::Help},
});
