// The shipped level table: its file, its shape as a difficulty curve, hint lines that fit, and clocks a
// careful player can beat.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "engine/engine_test_support.h"
#include "engine/levels.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "play/board_geometry.h"
#include "play/generator_show.h"
#include "render/fonts.h"
#include "support/game_window.h"

namespace {

// A careful player needs about this long per word: read the list, find the slot, carry and drop.
constexpr int kSecondsPerWord = 6;

// Each test gets a fresh table, loaded from the shipped content folder before it runs.
class LevelTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // LoadLevels takes no path, so the data folder has to be set before it is called.
        base::SetProgramDataDir(KORVANE_CONTENT_DIR);
        ASSERT_TRUE(LoadLevels(levels_));
    }
    // Levels are indexed by their own number, and the tests read only 1 to kLevelCount.
    const LevelRecord& L(int n) { return levels_[static_cast<std::size_t>(n)]; }
    LevelTable levels_;
};

TEST_F(LevelTableTest, HintsTeachOnTheFirstTenLevelsAndFitBesideTheBoard) {
    // Font 0 gets the widths of font14.ini, so MeasureText(line, 0) measures the hints in that
    // font.
    ASSERT_TRUE(LoadFontWidths("font14.ini", 0));
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        // Levels 1 to 10, and only those, have a first hint line.
        EXPECT_EQ(!L(n).Hints[0].empty(), n <= 10);
        if (L(n).Hints[0].empty()) continue;
        // A level that shows hints has at most 8 rows.
        EXPECT_LE(L(n).GridRows, 8);
        // A hint is drawn from x = 133, so its width plus 133 must not pass the right edge of the
        // board area.
        for (const std::string& line : L(n).Hints)
            EXPECT_LE(133 + MeasureText(line, 0), kBoardAreaX + kBoardAreaSize) << line;
    }
}

TEST_F(LevelTableTest, DifficultyGrowsOverTheGame) {
    EXPECT_LE(L(1).GridColumns * L(1).GridRows, 25);
    EXPECT_EQ(L(100).GridColumns, 15);
    EXPECT_EQ(L(100).GridRows, 15);
    EXPECT_EQ(L(1).BonusWords, 0);
    EXPECT_GE(L(100).BonusWords, 5);
    EXPECT_EQ(L(100).HelpLetters, 0);
    // From level 12 on, no level is easier than the one before it: the grid area and the longest
    // word do not shrink, help letters do not grow and bonus words do not shrink; levels up to 11
    // are checked only at the ends.
    for (int n = 12; n <= kLevelCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GE(L(n).GridColumns * L(n).GridRows, L(n - 1).GridColumns * L(n - 1).GridRows);
        EXPECT_GE(L(n).MaxWordLength, L(n - 1).MaxWordLength);
        EXPECT_LE(L(n).HelpLetters, L(n - 1).HelpLetters);
        EXPECT_GE(L(n).BonusWords, L(n - 1).BonusWords);
    }
    EXPECT_GT(L(11).MaxWordLength, 0);
    EXPECT_LT(L(100).MaxWordLength + 0, 13);
    EXPECT_GT(L(100).MaxWordLength, L(11).MaxWordLength);
}

// Every level generated with a few seeds: the allowance covers each word at the careful pace, and the
// pace tightens from the teaching levels to the last ones.
TEST_F(LevelTableTest, EveryClockLeavesTimeForACarefulPlayer) {
    engine_test::UseShippedWordList();
    Generator.Pacing = false;
    Generator.Drawing = false;
    double firstPace = 0;
    double lastPace = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelRecord& level = L(n);
        UseLevelParameters(engine_test::TestCrossword(), level);
        int most = 0;
        // Four seeds per level, each offset by the level number, so each level gets its own
        // sequences; most keeps the largest word count seen.
        for (uint64_t seed : {11u, 2024u, 77777u, 31337u}) {
            engine_test::TestRandom() = Random(seed + static_cast<uint64_t>(n));
            GenerateCrossword(engine_test::TestCrossword(), engine_test::TestList(),
                              engine_test::TestRandom());
            most = std::max(most, engine_test::TestCrossword().WordCount);
        }
        const int seconds = 60 * level.TimeMinutes + level.TimeSeconds;
        // The clock must allow 6 seconds for each word of the largest crossword: 20 words need at
        // least 120 s.
        EXPECT_GE(seconds, kSecondsPerWord * most) << "level " << n << ": " << most << " words";
        // The division uses at least 1 word, so a crossword with no words cannot divide by zero.
        const double pace = static_cast<double>(seconds) / std::max(most, 1);
        if (n == 1) firstPace = pace;
        if (n == kLevelCount) lastPace = pace;
    }
    // The first level must allow more seconds per word than the last one.
    EXPECT_GT(firstPace, lastPace);
    Generator = {};
}

TEST(LevelFile, RecordsRoundTripInTheFileLayout) {
    LevelRecord level;
    level.GridColumns = 15;
    level.GridRows = 8;
    level.MinWordLength = 3;
    level.MaxWordLength = 12;
    level.MaxAcrossWords = -1;
    level.TimeMinutes = 4;
    level.TimeSeconds = 30;
    level.BonusWords = 6;
    level.Hints = {"Caf\xe9 first", "", std::string(50, 'x')};
    std::array<unsigned char, kLevelRecordSize> bytes{};
    EncodeLevelRecord(level, bytes);
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(bytes[16], 0xFF);  // -1, little-endian
    // Hint fields start at byte 48 and are 50 bytes each: the first is padded with spaces up to
    // byte 97, the empty second one is all spaces from byte 98, and a 50-character third one fills
    // its field exactly.
    EXPECT_EQ(bytes[48], 'C');
    EXPECT_EQ(bytes[48 + 49], ' ');  // padded with spaces
    EXPECT_EQ(bytes[98], ' ');
    const LevelRecord back = DecodeLevelRecord(bytes);
    EXPECT_EQ(back.MaxAcrossWords, -1);
    EXPECT_EQ(back.TimeSeconds, 30);
    EXPECT_EQ(back.Hints[2], std::string(50, 'x'));
}

TEST(LevelFile, MissingWrongSizedOrImplausibleFilesAreRefused) {
    testing_support::TempDir dir;
    const std::string good = std::string(KORVANE_CONTENT_DIR) + "/levels.dat";
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The shipped file is 19800 bytes, 198 per record, with level n starting at byte 198 * (n -
    // 1), as the patch at 198 * 41 for level 42 relies on.
    ASSERT_EQ(bytes.size(), 19800u);
    auto write = [&](const std::string& content) {
        const std::string path = (dir.Path() / "levels.dat").string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    };
    LevelTable levels;
    levels[42].GridColumns = 9;  // a table read before: a refused file must not leave it half there
    // A missing file fails and also clears the table, so level 42's columns go back to 0.
    EXPECT_FALSE(LoadLevelsFrom((dir.Path() / "none.dat").string(), levels));
    EXPECT_EQ(levels[42].GridColumns, 0);
    // A file one byte short, one byte long or empty is refused.
    EXPECT_FALSE(LoadLevelsFrom(write(bytes.substr(0, 19799)), levels));
    EXPECT_FALSE(LoadLevelsFrom(write(bytes + "x"), levels));
    EXPECT_FALSE(LoadLevelsFrom(write(""), levels));
    std::string huge = bytes;
    huge[198 * 41] = 99;  // level 42 with 99 columns would leave the grid
    EXPECT_FALSE(LoadLevelsFrom(write(huge), levels));
    EXPECT_EQ(levels[42].GridColumns, 0) << "nothing half loaded";
    EXPECT_TRUE(LoadLevelsFrom(write(bytes), levels));
    // The padding spaces are trimmed on load, so the first hint of level 1 ends with its full
    // stop.
    EXPECT_EQ(levels[1].Hints[0].back(), '.');  // trimmed
}

}  // namespace
