// Saved-game slots: the record's byte layout, round trips, separate slots and files that must not be
// trusted.
#include "engine/saved_games.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "engine/engine_test_support.h"
#include "halloffame/test_files.h"
#include "support/temp_dir.h"

using namespace engine_test;

namespace {

namespace fs = std::filesystem;

using testing_support::FolderEntries;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Reads four bytes at offset as a little-endian signed value. The loop runs from the highest byte
// down, shifting the bytes already read up by 8 each step. Bytes CC 00 00 00 give 204, and FF FF
// FF FF give -1.
int32_t Int32At(const std::string& bytes, std::size_t offset) {
    uint32_t u = 0;
    for (std::size_t i = 4; i-- > 0;) u = (u << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(u);
}

// A half-played 5 x 4 level: two words on the board, one carried, one in the list.
PuzzleModel SampleLevel() {
    PuzzleModel m;
    m.GameType = kTimedGame;
    m.Level = 37;
    m.TimeMinutes = 2;
    m.TimeSeconds = 41;
    m.LevelScore = -15;
    m.Score = 12345;
    m.GridColumns = 5;
    m.GridRows = 4;
    m.MinWordLength = 3;
    m.MaxWordLength = 5;
    m.MaxAcrossWords = 7;
    m.MaxDownWords = -1;
    m.FirstAcrossRow = 1;
    m.FirstDownColumn = 0;
    m.HelpLetters = 2;
    m.BonusWords = 1;
    // The second bonus value, 41500, is what the layout test finds at offset 68.
    m.BonusState = {3, 41500};
    m.WordCount = 4;
    m.WordsLeft = 2;
    m.LetterCells = 14;
    // Index 0 stays empty, so word 0 is written as an empty entry and words 1 to 4 hold the level.
    const char* texts[] = {"", "crane", "ant", "ear", "zebra"};
    for (int i = 1; i <= 4; ++i) {
        WordEntry& w = m.Words[static_cast<std::size_t>(i)];
        w.Text = texts[i];
        // Flags use -1 for set: words 3 and 4 are in the list, and word 4 is carried. Word 1 lies
        // across from cell (0, 0) and word 2 down from (2, 1); words 3 and 4 have no cell.
        w.InList = (i >= 3) ? -1 : 0;
        w.Carried = (i == 4) ? -1 : 0;
        w.Column = (i <= 2) ? 2 * (i - 1) : kNoCell;
        w.Row = (i <= 2) ? i - 1 : kNoCell;
        w.Vertical = (i == 2) ? -1 : 0;
    }
    for (int c = 0; c < 16; ++c) {
        // Every cell of the 16 x 16 solution is filled. Inside 5 x 4 each cell gets a letter from
        // column plus row, so (1, 1) gives 'a' + 2; every cell outside gets kCellBlocked.
        for (int r = 0; r < 16; ++r) m.Solution(c, r) = (c < 5 && r < 4) ? 'a' + (c + r) % 26 : kCellBlocked;
    }
    m.Solution(2, 1) = kCellBlocked;
    m.Board.Letters(2, 1) = kCellBlocked;
    for (int c = 0; c < 5; ++c) {
        m.Board.Letters(c, 0) = 'a' + c;
        // Holds is 2 at column 0 and 1 elsewhere on row 0, which gives the layout test a nonzero
        // value at the start of the Holds layer.
        m.Board.Holds(c, 0) = 1 + (c == 0);
    }
    m.Board.Holds(3, 3) = 1;
    m.Board.BonusMarks(1, 2) = 2;
    return m;
}

class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // XDG_DATA_HOME points at a fresh temporary folder, so slots are written there and every
        // test starts without saved files.
        setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
        // TestCrossword and SavedGameValid are shared state that outlives a test. SetUp keeps the
        // old model, and TearDown puts it back and clears the flag.
        saved_ = TestCrossword();
        TestCrossword() = SampleLevel();
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        TestCrossword() = saved_;
        SavedGameValid = kFalse;
    }
    // Each game type has its own file in this folder.
    fs::path Slot(const char* name) const { return dir_.Path() / "korvane" / "saved" / name; }

    testing_support::TempDir dir_;
    PuzzleModel saved_;
};

TEST_F(SavedGameTest, RecordLayoutIsHeaderWordsSolutionAndBoard) {
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    const std::string bytes = ReadBytes(Slot("timed.dat"));
    // The record always has 13220 bytes: an 84-byte header, 226 word entries of 38 bytes plus
    // their letters, four 256-cell grids of 32-bit values, and zero padding. With these 16 letters
    // the solution starts at 8688 and the board at 9712. The board's three layers end at 12784,
    // and 436 zero bytes follow.
    ASSERT_EQ(bytes.size(), 13220u);
    // The header holds one 32-bit value per field, in the order SampleLevel sets them. Offset 0 is
    // the flag passed to SaveGame, 4 Level, 12 TimeSeconds, 16 LevelScore, 20 Score, 44
    // MaxDownWords, 68 the second BonusState value and 80 LetterCells.
    EXPECT_EQ(Int32At(bytes, 0), -1);
    EXPECT_EQ(Int32At(bytes, 4), 37);
    EXPECT_EQ(Int32At(bytes, 12), 41);
    EXPECT_EQ(Int32At(bytes, 16), -15);
    EXPECT_EQ(Int32At(bytes, 20), 12345);
    EXPECT_EQ(Int32At(bytes, 44), -1);
    EXPECT_EQ(Int32At(bytes, 68), 41500);
    EXPECT_EQ(Int32At(bytes, 80), 14);
    // Word 0 is empty: 38 bytes of zeros, its length field included.
    const std::size_t word1 = 84 + 38;
    // Each entry starts with a 16-bit length, followed by the letters with no terminator.
    EXPECT_EQ(bytes.substr(word1, 7), std::string("\x05\x00", 2) + "crane");
    // The record keeps word positions in pixels, so word 1 at column 0 is stored as x 204.
    EXPECT_EQ(Int32At(bytes, word1 + 7 + 6), 204) << "X after the three 16-bit flags: column 0 of 5";
    EXPECT_EQ(bytes.substr(word1 + 7 + 6 + 24 + 4, 2), std::string("\x00\x00", 2)) << "Vertical, across";
    // Texts total 5 + 3 + 3 + 5 letters, so the grids start at 84 + 226 * 38 + 16.
    const std::size_t solution = 84 + 226 * 38 + 16;
    EXPECT_EQ(Int32At(bytes, solution + 4 * (1 + 1 * 16)), 'a' + 2);
    const std::size_t board = solution + 256 * 4;
    EXPECT_EQ(Int32At(bytes, board + 4 * (2 + 1 * 16)), kCellBlocked);
    // The board grids follow one another, each indexed column + 16 * row: Letters uses cells 0 to
    // 255, Holds 256 to 511 and BonusMarks 512 to 767.
    EXPECT_EQ(Int32At(bytes, board + 4 * (0 + 256)), 2) << "Holds layer";
    EXPECT_EQ(Int32At(bytes, board + 4 * (1 + 2 * 16 + 512)), 2) << "BonusMarks layer";
    EXPECT_EQ(bytes.find_first_not_of('\0', board + 768 * 4), std::string::npos) << "padding is zeros";
}

TEST_F(SavedGameTest, LoadRestoresTheWholeModelAndSavesTheSameBytes) {
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    const std::string first = ReadBytes(Slot("timed.dat"));
    const PuzzleModel expected = TestCrossword();
    // The model is wiped except for GameType, which alone picks the slot LoadGame reads.
    TestCrossword() = PuzzleModel{};
    TestCrossword().GameType = kTimedGame;
    SavedGameValid = kFalse;
    LoadGame(TestCrossword());
    EXPECT_EQ(SavedGameValid, kTrue);
    EXPECT_EQ(TestCrossword().Board.Letters.Cells, expected.Board.Letters.Cells);
    EXPECT_EQ(TestCrossword().Board.Holds.Cells, expected.Board.Holds.Cells);
    EXPECT_EQ(TestCrossword().Board.BonusMarks.Cells, expected.Board.BonusMarks.Cells);
    EXPECT_EQ(TestCrossword().Solution.Cells, expected.Solution.Cells);
    for (std::size_t i = 0; i < TestCrossword().Words.size(); ++i) {
        EXPECT_EQ(TestCrossword().Words[i].Text, expected.Words[i].Text);
        EXPECT_EQ(TestCrossword().Words[i].InList, expected.Words[i].InList);
        EXPECT_EQ(TestCrossword().Words[i].Column, expected.Words[i].Column);
        EXPECT_EQ(TestCrossword().Words[i].Row, expected.Words[i].Row);
        EXPECT_EQ(TestCrossword().Words[i].Vertical, expected.Words[i].Vertical);
    }
    EXPECT_EQ(TestCrossword().Score, 12345);
    EXPECT_EQ(TestCrossword().TimeMinutes, 2);
    EXPECT_EQ(TestCrossword().TimeSeconds, 41);
    EXPECT_EQ(TestCrossword().BonusState, expected.BonusState);
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    // Saving the loaded model must reproduce the first file byte for byte, so the round trip loses
    // and reorders nothing.
    EXPECT_EQ(ReadBytes(Slot("timed.dat")), first);
    const auto leftovers = FolderEntries(Slot("timed.dat").parent_path());
    // The save goes through a temporary file renamed over the slot; afterwards the folder must
    // hold only the slot.
    EXPECT_EQ(leftovers, 1) << "no temporary file stays behind";
}

TEST_F(SavedGameTest, TimeRunOutIsStoredAsZeroMinutes) {
    TestCrossword().TimeMinutes = -1;
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    EXPECT_EQ(TestCrossword().TimeMinutes, -1) << "the running game is not changed";
    // A run-out clock of -1 minutes is written as 0 at offset 8.
    EXPECT_EQ(Int32At(ReadBytes(Slot("timed.dat")), 8), 0);
}

TEST_F(SavedGameTest, EachGameTypeHasItsOwnSlotAndAFinishedGameCannotContinue) {
    TestCrossword().GameType = kClassicGame;
    TestCrossword().Score = 100;
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    TestCrossword().GameType = kSingleGame;
    TestCrossword().Score = 200;
    // Saved with kFalse, the single game still loads its score, but SavedGameValid comes back
    // false so it cannot be continued.
    ASSERT_TRUE(SaveGame(TestCrossword(), kFalse));  // a completed single game
    TestCrossword().GameType = kClassicGame;
    LoadGame(TestCrossword());
    EXPECT_EQ(SavedGameValid, kTrue);
    EXPECT_EQ(TestCrossword().Score, 100);
    TestCrossword().GameType = kSingleGame;
    LoadGame(TestCrossword());
    EXPECT_EQ(SavedGameValid, kFalse);
    EXPECT_EQ(TestCrossword().Score, 200);
    // No timed save exists, so loading it reports no game and must not create the file.
    TestCrossword().GameType = kTimedGame;
    LoadGame(TestCrossword());
    EXPECT_EQ(SavedGameValid, kFalse) << "no timed game was saved";
    EXPECT_FALSE(fs::exists(Slot("timed.dat")));
}

TEST_F(SavedGameTest, DamagedFilesGiveNoSavedGameAndLeaveTheModelAlone) {
    const std::string good = EncodeSavedGame(SampleLevel(), kTrue);
    std::string longText = good;
    // Byte 84 is the low byte of word 0's length, and 40 letters is more than an entry may hold.
    longText[84] = 40;  // word 0 claims 40 letters
    std::string badSize = good;
    badSize[24] = 99;  // GridColumns
    std::string badCount = good;
    // 230 is beyond the 226 entries the record has.
    badCount[72] = static_cast<char>(230);  // WordCount beyond the array
    std::string badLetter = good;
    // Offset 84 + 38 + 2 is word 1's first letter, and an upper-case letter is refused.
    badLetter[84 + 38 + 2] = 'C';
    std::string badFlag = good;
    // The leading flag must be -1 or 0, so 1 is refused.
    badFlag[0] = 1;
    const std::pair<const char*, std::string> cases[] = {{"empty", ""},
                                                         {"truncated", good.substr(0, 5000)},
                                                         {"word text too long", longText},
                                                         {"grid size", badSize},
                                                         {"word count", badCount},
                                                         {"letter", badLetter},
                                                         {"flag", badFlag}};
    for (const auto& [what, bytes] : cases) {
        WriteBytes(Slot("timed.dat"), bytes);
        // Score 777 and a set flag before each load let the checks show that a refused file clears
        // the flag and leaves the model as it was.
        TestCrossword().Score = 777;
        SavedGameValid = kTrue;
        LoadGame(TestCrossword());
        EXPECT_EQ(SavedGameValid, kFalse) << what;
        EXPECT_EQ(TestCrossword().Score, 777) << what;
        EXPECT_EQ(TestCrossword().Words[1].Text, "crane") << what;
    }
    // Bytes after the record are ignored, so a longer file still loads.
    WriteBytes(Slot("timed.dat"), good + "trailing bytes of a longer file");
    LoadGame(TestCrossword());
    EXPECT_EQ(SavedGameValid, kTrue) << "only the record is read";
}

TEST_F(SavedGameTest, ValuesTheGameCannotProduceRefuseTheWholeRecord) {
    using Change = void (*)(PuzzleModel&);
    const std::pair<const char*, Change> cases[] = {
        {"level beyond the table", [](PuzzleModel& m) { m.Level = 100000000; }},
        {"level 0", [](PuzzleModel& m) { m.Level = 0; }},
        {"seconds", [](PuzzleModel& m) { m.TimeSeconds = 60; }},
        {"word lengths crossed", [](PuzzleModel& m) { m.MaxWordLength = 2; }},
        {"bonus words beyond the words", [](PuzzleModel& m) { m.BonusWords = 9; }},
        {"flag other than -1 or 0", [](PuzzleModel& m) { m.Words[1].Carried = 1; }},
        {"stale word flag", [](PuzzleModel& m) { m.Words[200].Vertical = 5; }},
        {"holds", [](PuzzleModel& m) { m.Board.Holds(4, 3) = 7; }},
        {"bonus marks", [](PuzzleModel& m) { m.Board.BonusMarks(0, 0) = -1; }},
    };
    for (const auto& [what, change] : cases) {
        PuzzleModel bad = SampleLevel();
        change(bad);
        // Each change still encodes to a full-size record, so the refusal comes from the value
        // alone. The decoder must leave both model and valid untouched.
        const std::string bytes = EncodeSavedGame(bad, kTrue);
        ASSERT_EQ(bytes.size(), 13220u) << what;
        PuzzleModel model = SampleLevel();
        model.Score = 777;
        Flag valid = kFalse;
        EXPECT_FALSE(DecodeSavedGame(bytes, model, valid)) << what;
        EXPECT_EQ(model.Score, 777) << what;
        EXPECT_EQ(valid, kFalse) << what;
    }
    // The writer keeps the counters within the reader's limits, so a file past them was not written by the
    // game: a negative minute count, a score, level score or bonus pool beyond its limit.
    struct Patch {
        const char* what;
        std::size_t offset;
        int32_t value;
    };
    // Words 2, 3 and 4 start at 165, 206 and 247; their numbers follow length, text and three flags.
    for (const Patch& p :
         {Patch{"negative minutes", 8, -1}, Patch{"score", 20, 100'000'001},
          Patch{"level score", 16, -1'000'001}, Patch{"bonus pool", 68, -10'000'001},
          Patch{"word width", 165 + 5 + 6 + 8, 2147483600}, Patch{"word position", 206 + 5 + 6, -2147483600},
          Patch{"grab offset", 247 + 7 + 6 + 20, 100000}}) {
        std::string bytes = EncodeSavedGame(SampleLevel(), kTrue);
        // Writes the value little-endian over four bytes of a good record. In the offsets, 5 or 7
        // covers the length and letters, 6 the three flags, and 4 each earlier 32-bit value. So
        // 165 + 5 + 6 + 8 lands on word 2's width, and 247 + 7 + 6 + 20 on word 4's sixth 32-bit
        // value.
        for (std::size_t i = 0; i < 4; ++i)
            bytes[p.offset + i] = static_cast<char>(static_cast<uint32_t>(p.value) >> (8 * i));
        PuzzleModel model;
        Flag valid = kFalse;
        EXPECT_FALSE(DecodeSavedGame(bytes, model, valid)) << p.what;
    }
    PuzzleModel model;
    Flag valid = kFalse;
    // The unpatched sample decodes, so each refusal above comes from its one change.
    EXPECT_TRUE(DecodeSavedGame(EncodeSavedGame(SampleLevel(), kTrue), model, valid)) << "the sample is good";
}

TEST_F(SavedGameTest, TheWriterKeepsEveryCounterWithinTheReadersLimits) {
    // Past each limit by what play can add or take; the record holds the limit and reads back.
    PuzzleModel m = SampleLevel();
    // Values past the limits are clamped on writing: 100,000,090 becomes 100,000,000, -1,000,050
    // becomes -1,000,000, -10,035,000 becomes -10,000,000, and -1 minutes becomes 0.
    m.Score = 100'000'090;
    m.LevelScore = -1'000'050;
    m.BonusState[1] = -10'035'000;
    m.TimeMinutes = -1;
    PuzzleModel read;
    Flag valid = kFalse;
    ASSERT_TRUE(DecodeSavedGame(EncodeSavedGame(m, kTrue), read, valid));
    EXPECT_EQ(std::tuple(read.Score, read.LevelScore, read.BonusState[1], read.TimeMinutes),
              std::tuple(100'000'000, -1'000'000, -10'000'000, 0));
}

TEST_F(SavedGameTest, WordsLeftFromEarlierLevelsNeverOverflowTheRecord) {
    // A 4-word level after a level of many long words: the stale texts would not fit.
    for (std::size_t i = 5; i < TestCrossword().Words.size(); ++i)
        TestCrossword().Words[i].Text = "abcdefghijklmno";
    // The entries past WordCount keep 15-letter texts. 221 of them need 3315 more bytes, far
    // beyond the 436 bytes of padding, so the writer must drop those texts.
    TestCrossword().Words[5].Column = 7;
    TestCrossword().Words[5].Row = 0;
    ASSERT_TRUE(SaveGame(TestCrossword(), kTrue));
    ASSERT_EQ(ReadBytes(Slot("timed.dat")).size(), 13220u);
    const PuzzleModel expected = TestCrossword();
    TestCrossword() = PuzzleModel{};
    TestCrossword().GameType = kTimedGame;
    LoadGame(TestCrossword());
    ASSERT_EQ(SavedGameValid, kTrue);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(TestCrossword().Words[i].Text, expected.Words[i].Text);
    // The stale entry's text comes back empty while its column 7 survives, so only texts past the
    // level's words are dropped.
    EXPECT_EQ(TestCrossword().Words[5].Text, "");
    EXPECT_EQ(TestCrossword().Words[5].Column, 7);
    EXPECT_EQ(TestCrossword().Board.Letters.Cells, expected.Board.Letters.Cells);
}

TEST_F(SavedGameTest, FailedWriteKeepsWhatWasThere) {
    // A folder where the slot file should be: the rename cannot replace it.
    fs::create_directories(Slot("timed.dat"));
    WriteBytes(Slot("timed.dat") / "keep", "x");
    EXPECT_FALSE(SaveGame(TestCrossword(), kTrue));
    EXPECT_EQ(ReadBytes(Slot("timed.dat") / "keep"), "x");
    EXPECT_EQ(FolderEntries(Slot("timed.dat").parent_path()), 1);
}

}  // namespace

namespace {

// One word entry as earlier versions of the game wrote it, pixels and all.
struct OldEntry {
    std::string text;
    int16_t inList, shown, carried;
    // x, y, width and height place the word on screen in pixels, which the reader turns into
    // cells.
    int32_t x, y, width, height, grabX, grabY;
    int16_t hovered, vertical;
};

// SampleLevel's header and grids with the given entries (the rest empty), byte for byte.
std::string OldRecord(const std::vector<OldEntry>& entries) {
    // Takes the 84-byte header from the current encoder and writes kMaxWords + 1 entries, each
    // with a zero 16-bit value before hovered and vertical. Then it writes the four grids and pads
    // the result to kSavedGameRecordLength.
    const PuzzleModel m = SampleLevel();
    RecordWriter out;
    out.Text(std::string_view(EncodeSavedGame(m, kTrue)).substr(0, 84));
    for (std::size_t i = 0; i <= kMaxWords; ++i) {
        // Entries past the given list are written empty.
        const OldEntry e = i < entries.size() ? entries[i] : OldEntry{};
        out.Int16(static_cast<int16_t>(e.text.size()));
        out.Text(e.text);
        for (int16_t v : {e.inList, e.shown, e.carried}) out.Int16(v);
        for (int32_t v : {e.x, e.y, e.width, e.height, e.grabX, e.grabY}) out.Int32(v);
        for (int16_t v : {int16_t{0}, e.hovered, e.vertical}) out.Int16(v);
    }
    for (const CellGrid* grid : {&m.Solution, &m.Board.Letters, &m.Board.Holds, &m.Board.BonusMarks})
        for (int32_t cell : grid->Cells) out.Int32(cell);
    out.Bytes.resize(kSavedGameRecordLength, '\0');
    return out.Bytes;
}

// Grid 5 x 4: column 0 at x 204, row 0 at y 213.
TEST(OldSavedGames, AnEarlierRecordReadsAsCellsAndWritesBackTheSameBytes) {
    // As the game leaves them once a level is continued: placed words over their cells, the list's words
    // placed again by the list.
    const std::vector<OldEntry> entries = {
        {},
        {"crane", 0, -1, 0, 204, 213, 115, 23, 0, 0, 0, 0},
        {"ant", 0, -1, 0, 204 + 46, 213 + 23, 23, 69, 0, 0, 0, -1},
        {"ear", -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"zebra", -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // Cells are 23 pixels. Ant at x 250, y 236 is 46 and 23 pixels from the grid's corner, which
    // makes it column 2, row 1. Its 23 x 69 box lies down over 3 cells.
    const std::string old = OldRecord(entries);
    PuzzleModel m;
    Flag valid = kFalse;
    ASSERT_TRUE(DecodeSavedGame(old, m, valid));
    EXPECT_EQ(std::tuple(m.Words[1].Column, m.Words[1].Row, m.Words[1].Vertical), std::tuple(0, 0, kFalse));
    EXPECT_EQ(std::tuple(m.Words[2].Column, m.Words[2].Row, m.Words[2].Vertical), std::tuple(2, 1, kTrue));
    EXPECT_FALSE(HasCell(m.Words[3]));
    // Encoding the decoded cells must give the old record exactly, so the writer rebuilds the same
    // pixel fields from the cells.
    EXPECT_EQ(EncodeSavedGame(m, valid), old);
}

TEST(OldSavedGames, WhatOnlyTheScreenUsedIsToleratedAndDropped) {
    // Grabs, highlights, the list's rows and a corner off by a few pixels, as a game in play leaves them.
    const std::vector<OldEntry> entries = {
        {},
        {"crane", 0, -1, 0, 204 + 3, 213 - 2, 115, 23, 57, 11, -1, 0},
        {"ant", 0, -1, 0, 204 + 46, 213 + 23, 23, 69, 11, 35, 0, -1},
        {"ear", -1, -1, 0, 480, 165, 51, 17, 0, 0, -1, 0},
        {"zebra", -1, 0, 0, 480, 187, 85, 17, -6, 9, 0, 0},
    };
    PuzzleModel m;
    Flag valid = kFalse;
    ASSERT_TRUE(DecodeSavedGame(OldRecord(entries), m, valid));
    // Crane's corner at 207, 211 is 3 and -2 pixels off, which rounds to the nearest cell.
    EXPECT_EQ(std::tuple(m.Words[1].Column, m.Words[1].Row), std::tuple(0, 0)) << "the nearest cell";
    EXPECT_EQ(std::tuple(m.Words[2].Column, m.Words[2].Row), std::tuple(2, 1));
    // Word 3, which has pixels in the list's column, stays in the list, while zebra gets no cell.
    EXPECT_TRUE(IsSet(m.Words[3].InList));
    EXPECT_FALSE(HasCell(m.Words[4]));
}

}  // namespace
