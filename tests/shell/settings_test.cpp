// The settings file: defaults, the reading rules for damaged values, the write order, and atomic writes.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "engine/flags.h"
#include "platform/message_box.h"
#include "play/play_state.h"
#include "shell/ini_store.h"
#include "support/game_window.h"

namespace {

// XDG_CONFIG_HOME points at a fresh temporary folder, so every test reads and writes its own
// korvane/settings.ini.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 1 overwrites any value already set. Settings is reset so nothing carries over from
        // an earlier test.
        setenv("XDG_CONFIG_HOME", dir_.Path().c_str(), 1);
        Settings = SettingsState{};
    }
    // Unset after each test so later tests do not write into a removed folder.
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    // Binary mode keeps "\r\n" and raw bytes exactly as given.
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir_.Path() / "korvane");
        std::ofstream(dir_.Path() / "korvane" / "settings.ini", std::ios::binary) << text;
    }
    // Reads the whole file back byte for byte, without any line-ending translation.
    std::string Read() const {
        std::ifstream in(dir_.Path() / "korvane" / "settings.ini", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testing_support::TempDir dir_;
};

}  // namespace

TEST_F(SettingsFileTest, FirstRunGivesTheDefaults) {
    // With no file yet, full screen reads as off.
    EXPECT_FALSE(ReadFullScreenSetting());
    LoadSettings();
    EXPECT_EQ(Settings.SoundVolume, 90);
    EXPECT_EQ(Settings.MusicVolume, 60);
    EXPECT_TRUE(IsSet(Audio.SoundEnabled));
    EXPECT_TRUE(IsSet(Audio.MusicEnabled));
    EXPECT_TRUE(Settings.ShowHints);
    EXPECT_TRUE(Settings.ShowMeanings);
    EXPECT_TRUE(Settings.ShowClock);
    EXPECT_FALSE(Settings.InternetAlwaysConnected);
    EXPECT_TRUE(Settings.UploadResult);
    EXPECT_EQ(Settings.DefaultHofName, "");
    EXPECT_EQ(Settings.StartMessageCount, 0);
    const SingleGameDefaults& d = Settings.SingleDefaults;
    // The single-game defaults are rows, columns, minimum and maximum word length, bonus words and
    // help letters.
    EXPECT_EQ(std::tuple(d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help),
              std::tuple(8, 12, 3, 8, 2, 1));
}

TEST(SettingsConversions, BooleansAndIntegers) {
    struct BoolCase {
        const char* text;
        bool value;
    };
    // Only "false" in any case and numbers equal to zero read as false. Empty text, other words
    // and texts with trailing junk read as true.
    for (const BoolCase c : {BoolCase{"True", true},
                             {"FALSE", false},
                             {"false", false},
                             {"fAlSe", false},
                             {"0", false},
                             {"-1", true},
                             {"2.5", true},
                             {"0.0", false},
                             {"", true},
                             {"maybe", true},
                             {"1x", true}}) {
        EXPECT_EQ(ParseBooleanSetting(c.text), c.value) << '"' << c.text << '"';
    }
    struct IntCase {
        const char* text;
        int32_t value;
    };
    // Surrounding spaces are ignored and halves round to even (2.5 → 2, 3.5 → 4, -2.5 → -2).
    // Non-numbers read as 0, and a value too large clamps to the int32 maximum.
    for (const IntCase c : {IntCase{"12", 12},
                            {" 7 ", 7},
                            {"2.5", 2},
                            {"3.5", 4},
                            {"-2.5", -2},
                            {"abc", 0},
                            {"", 0},
                            {"1e12", 2147483647}}) {
        EXPECT_EQ(ParseIntegerSetting(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(SettingsFileTest, DamagedValuesFollowTheReadingRules) {
    // Section and key names match in any case, a "\r\n" line ending is accepted, and a line with
    // no '=' is skipped without stopping the read.
    Write(
        "[options]\r\nsound volume=0\nMusic Volume=500\nShow Hints=\nUpload result to Internet=0\nShow "
        "Meanings=0\n"
        "Show Clock=false\n"
        "garbage line\n[Single Game]\nDefault Rows=abc\nDefault Columns=9.5\n");
    LoadSettings();
    EXPECT_EQ(Settings.SoundVolume, 1) << "clamped up";
    EXPECT_FALSE(IsSet(Audio.SoundEnabled));
    EXPECT_EQ(Settings.MusicVolume, 101) << "clamped down";
    EXPECT_TRUE(Settings.ShowHints) << "empty text reads as true";
    EXPECT_FALSE(Settings.UploadResult);
    EXPECT_FALSE(Settings.ShowMeanings);
    EXPECT_FALSE(PlayScreen().ShowClock) << "the play screen follows the setting";
    EXPECT_EQ(Settings.SingleDefaults.Rows, 3) << "text that is no number reads as 0, then the least rows";
    EXPECT_EQ(Settings.SingleDefaults.Columns, 10) << "halves to even";

    // Sound counts as on only from a volume of 10. A negative volume gives off like 9 does.
    for (const auto& [volume, on] : {std::pair{"9", false}, std::pair{"10", true}, std::pair{"-40", false}}) {
        Write(std::string("[Options]\nSound Volume=") + volume + "\n");
        LoadSettings();
        EXPECT_EQ(IsSet(Audio.SoundEnabled), on) << volume;
    }
}

TEST_F(SettingsFileTest, SingleGameDefaultsAreLimitedBeforeAnyUse) {
    struct Case {
        const char* text;
        SingleGameDefaults limited;
    };
    for (const Case& c : {
             // Rows and columns are kept between 3 and 15. The minimum word length is at least 2,
             // the maximum at most 12, and the minimum never exceeds the maximum: 13 drops to the
             // default maximum 8, and 9 with maximum 4 becomes 4. Bonus is kept between 0 and 6,
             // help between 0 and 4.
             Case{"Default Rows=0\nDefault Columns=0\n", {3, 3, 3, 8, 2, 1}},
             Case{"Default Rows=200000\nDefault Columns=2000000000\n", {15, 15, 3, 8, 2, 1}},
             Case{"Default Minimum=-1\nDefault Maximum=2147483647\n", {8, 12, 2, 12, 2, 1}},
             Case{"Default Minimum=13\n", {8, 12, 8, 8, 2, 1}},
             Case{"Default Minimum=9\nDefault Maximum=4\n", {8, 12, 4, 4, 2, 1}},
             Case{"Default Bonus=9\nDefault Help=7\n", {8, 12, 3, 8, 6, 4}},
             Case{"Default Bonus=-3\nDefault Help=-1\n", {8, 12, 3, 8, 0, 0}},
         }) {
        Write(std::string("[Single Game]\n") + c.text);
        LoadSettings();
        const SingleGameDefaults& d = Settings.SingleDefaults;
        EXPECT_EQ((std::array{d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help}),
                  (std::array{c.limited.Rows, c.limited.Columns, c.limited.Minimum, c.limited.Maximum,
                              c.limited.Bonus, c.limited.Help}))
            << c.text;
    }
}

TEST_F(SettingsFileTest, SavesEveryKeyInOrderAndKeepsUnknownOnes) {
    // Keys already in the file keep their place and value, unknown keys are kept, and missing keys
    // follow in a fixed order, with a blank line before the next section.
    Write("[Options]\nMusic Volume=33\nSomething Else=kept\n");
    LoadSettings();
    Settings.FullScreen = true;
    // The byte 0xE9 is not valid on its own as UTF-8, yet it is written and read back unchanged.
    Settings.DefaultHofName = "Ann\xE9";
    Settings.SingleDefaults.Help = 4;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Read(),
              "[Options]\n"
              "Music Volume=33\n"
              "Something Else=kept\n"
              "Full Screen=True\n"
              "Sound Volume=90\n"
              "Internet Always Connected=False\n"
              "Show Hints=True\n"
              "Show Meanings=True\n"
              "Show Clock=True\n"
              "Reduce Motion=False\n"
              "Speak=False\n"
              "Default Hall of Fame Name=Ann\xE9\n"
              "Upload result to Internet=True\n"
              "Show Start New Game Message=0\n"
              "Hall of Fame Server=http://127.0.0.1:8765\n"
              "Window Scale=0\n"
              "\n"
              "[Single Game]\n"
              "Default Rows=8\n"
              "Default Columns=12\n"
              "Default Minimum=3\n"
              "Default Maximum=8\n"
              "Default Bonus=2\n"
              "Default Help=4\n");
    // The Settings reset before loading proves the name and full screen come from the file.
    Settings = SettingsState{};
    LoadSettings();
    EXPECT_EQ(Settings.DefaultHofName, "Ann\xE9");
    EXPECT_TRUE(ReadFullScreenSetting());
    // Nothing but the file itself is left in the folder.
    int files = 0;
    // A single regular file left in the folder means the save left no temporary file behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path() / "korvane"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

// Each setting comes back under its own key: none is lost or read into another's place.
TEST_F(SettingsFileTest, EverySettingReadsBackAsSaved) {
    // Every field is changed away from its default, so a key written or read under another's name
    // would make the comparison fail.
    SettingsState changed;
    changed.FullScreen = true;
    changed.InternetAlwaysConnected = true;
    changed.ShowHints = false;
    changed.ShowMeanings = false;
    changed.ShowClock = false;
    changed.ReduceMotion = true;
    changed.Speak = true;
    changed.DefaultHofName = "Bo";
    changed.UploadResult = false;
    changed.StartMessageCount = 3;
    changed.SoundVolume = 41;
    changed.MusicVolume = 52;
    changed.WindowScale = 2;
    changed.SingleDefaults = {9, 11, 4, 7, 5, 3};
    changed.HallOfFameServer = "https://hof.example";
    Settings = changed;
    ASSERT_TRUE(SaveSettings());
    Settings = SettingsState{};
    LoadSettings();
    // LoadSettings leaves full screen and window scale alone; each has its own reader.
    EXPECT_FALSE(Settings.FullScreen) << "read before the window, on its own";
    Settings.FullScreen = ReadFullScreenSetting();
    Settings.WindowScale = ReadWindowScaleSetting();
    EXPECT_TRUE(Settings == changed) << Read();
}

TEST_F(SettingsFileTest, UnwritableFolderFailsWithoutHarm) {
    // A file where the settings folder should be: the write fails, nothing crashes.
    std::ofstream(dir_.Path() / "korvane") << "in the way";
    EXPECT_FALSE(SaveSettings());
    LoadSettings();
    // Loading from the blocked path gives the defaults.
    EXPECT_EQ(Settings.SoundVolume, 90);
}

// A file over the size limit is renamed to settings.ini.damaged, then -2 and so on, with one
// warning naming the copy. The defaults are used, and the next save writes a fresh file.
TEST_F(SettingsFileTest, AFileTooLargeToBeSettingsIsKeptAsideAndNeverWrittenOver) {
    std::vector<std::string> messages;
    platform::SetMessageBoxSink([&](platform::MessageIcon icon, const std::string&, const std::string& text) {
        EXPECT_EQ(icon, platform::MessageIcon::Warning);
        messages.push_back(text);
    });
    const auto folder = dir_.Path() / "korvane";
    // One section of many keys, just past the limit; then a second one with many sections.
    std::string manyKeys = "[Options]\nMusic Volume=33\n";
    for (int i = 0; manyKeys.size() <= 64 * 1024; ++i) manyKeys += "Key " + std::to_string(i) + "=1\n";
    std::string manySections;
    // The second file passes the limit with section headers only, not keys.
    for (int i = 0; manySections.size() <= 64 * 1024; ++i) manySections += "[S" + std::to_string(i) + "]\n";
    Write(manyKeys);
    LoadSettings();
    EXPECT_EQ(Settings.MusicVolume, 60) << "the defaults, not the damaged file's values";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("settings.ini.damaged"), std::string::npos) << messages[0];
    // With the damaged file moved aside, the save below writes a new settings.ini.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.ini"));
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(Read().find("Music Volume=60"), std::string::npos);

    Write(manySections);
    LoadSettings();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("settings.ini.damaged-2"), std::string::npos) << messages[1];
    for (const auto& [name, bytes] :
         {std::pair{"settings.ini.damaged", &manyKeys}, std::pair{"settings.ini.damaged-2", &manySections}}) {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_TRUE(s.str() == *bytes) << name << " is the damaged file, byte for byte";
    }
    platform::SetMessageBoxSink({});
}

// A file just under the limit is read; what the game writes back, its own keys and blank lines added, is
// read again as settings, never taken for a damaged file: many short keys, or many sections.
TEST_F(SettingsFileTest, WhatTheGameWritesAtTheLimitReadsBack) {
    std::vector<std::string> messages;
    platform::SetMessageBoxSink([&](platform::MessageIcon, const std::string&, const std::string& text) {
        messages.push_back(text);
    });
    // Appends numbered lines while the text stays within kMaxFileBytes and returns the longest
    // text that still fits.
    const auto fill = [](std::string text, const std::string& prefix, const std::string& suffix) {
        for (int i = 0;; ++i) {
            const std::string line = prefix + std::to_string(i) + suffix;
            if (text.size() + line.size() > IniStore::kMaxFileBytes) return text;
            text += line;
        }
    };
    const std::string head = "[Options]\nSound Volume=77\nDefault Hall of Fame Name=Ada\n";
    for (const std::string& file : {fill(head, "K", "=1\n"), fill(head, "[S", "]\n")}) {
        ASSERT_LE(file.size(), IniStore::kMaxFileBytes);
        Write(file);
        LoadSettings();
        ASSERT_EQ(Settings.SoundVolume, 77);
        Settings.MusicVolume = 21;
        ASSERT_TRUE(SaveSettings());
        // The game adds its own keys on saving, yet what it writes must still fit the limit, so
        // the next load does not take it for a damaged file.
        EXPECT_LE(Read().size(), IniStore::kMaxFileBytes);
        Settings = SettingsState{};
        LoadSettings();
        EXPECT_EQ(Settings.SoundVolume, 77);
        EXPECT_EQ(Settings.MusicVolume, 21);
        EXPECT_EQ(Settings.DefaultHofName, "Ada");
        // messages.front() is only evaluated when the check fails, that is, when messages is not
        // empty.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    // Room to spare: the keys this version does not know are kept.
    Write("[Options]\nFuture Key=yes\n");
    LoadSettings();
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(Read().find("Future Key=yes"), std::string::npos);
    platform::SetMessageBoxSink({});
}

TEST_F(SettingsFileTest, ADamagedFileThatCannotBeMovedAsideIsLeftAsItIs) {
    std::vector<std::string> messages;
    platform::SetMessageBoxSink([&](platform::MessageIcon, const std::string&, const std::string& text) {
        messages.push_back(text);
    });
    // The semicolon run puts the file past 64 KiB, so it is treated as damaged.
    const std::string damaged = "[Options]\n" + std::string(64 * 1024, ';') + "\n";
    Write(damaged);
    const auto folder = dir_.Path() / "korvane";
    // Every name it could be kept under is taken by an older damaged copy.
    std::ofstream(folder / "settings.ini.damaged") << "older";
    // With settings.ini.damaged and -2 to -100 all taken, the damaged file has no name to be moved
    // to.
    for (int n = 2; n <= 100; ++n)
        std::ofstream(folder / ("settings.ini.damaged-" + std::to_string(n))) << "older";
    LoadSettings();
    Settings.MusicVolume = 20;
    const bool saved = SaveSettings();
    // Since the damaged file cannot be kept aside, the save refuses rather than write over it, and
    // both it and the older copy stay byte for byte.
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Read(), damaged);
    std::ifstream older(folder / "settings.ini.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    platform::SetMessageBoxSink({});
}

TEST_F(SettingsFileTest, TheHallOfFameNameIsCutToItsFieldWhenRead) {
    // A name of 60,001 characters is cut to kHofNameMaxLength on reading. The 30-character case
    // shows the cut length is 20.
    Write("[Options]\nDefault Hall of Fame Name=" + std::string(60'000, 'n') + "x\n");
    LoadSettings();
    EXPECT_EQ(Settings.DefaultHofName, std::string(kHofNameMaxLength, 'n'));
    Write("[Options]\nDefault Hall of Fame Name=" + std::string(30, 'm') + "\n");
    LoadSettings();
    EXPECT_EQ(Settings.DefaultHofName, std::string(20, 'm'));
}
