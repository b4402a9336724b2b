// The local hall of fame: hof.dat's byte layout, damaged files, the qualify and insert rules and the reset.
#include "engine/local_hof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/engine_test_support.h"
#include "engine/random.h"
#include "halloffame/test_files.h"
#include "support/temp_dir.h"

using namespace engine_test;

namespace {

namespace fs = std::filesystem;

using testing_support::FolderEntries;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// A zeroed entry with its name set through SetEntryName, so the name is padded the way the file
// stores it.
HallOfFameEntry Entry(std::string_view name, int32_t level, int32_t score) {
    HallOfFameEntry e = HallOfFameEntry{};
    SetEntryName(e, name);
    e.Level = level;
    e.Score = score;
    return e;
}

// Scores 1500, 1400, ... 100 from the top.
HallOfFameTable Descending() {
    HallOfFameTable t;
    for (int i = 0; i < kHofPlaces; ++i)
        t[static_cast<std::size_t>(i)] = Entry("P" + std::to_string(i), i, 1500 - 100 * i);
    return t;
}

class LocalHofTest : public ::testing::Test {
  protected:
    // Pointing XDG_DATA_HOME at the temporary folder puts hof.dat at <folder>/korvane/hof.dat,
    // where File() looks for it.
    void SetUp() override { setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1); }
    // Unset so that no later test inherits the temporary folder.
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }
    fs::path File() const { return dir_.Path() / "korvane" / "hof.dat"; }

    testing_support::TempDir dir_;
    LocalHallOfFameState hof_;
};

TEST_F(LocalHofTest, FileHoldsThirtyRecordsOfFortyBytesAndRoundTrips) {
    hof_.LocalHallOfFame[0] = Descending();
    hof_.LocalHallOfFame[1][0] = Entry("Ren\xE9 \x80uro", -3, 70000);  // Windows-1252 bytes
    hof_.LocalHallOfFame[1][0].Tag = {'t', 'a', 'g', '\xFF', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '!'};
    ASSERT_TRUE(SaveHallOfFame(hof_));
    const std::string bytes = ReadBytes(File());
    // 1200 bytes is 30 records of 40: a 20-byte name padded with spaces, a little-endian 4-byte
    // level, a little-endian 4-byte score and a 12-byte tag; records 0 to 14 hold table 0, and
    // table 1 starts at byte 600.
    ASSERT_EQ(bytes.size(), 1200u);
    EXPECT_EQ(bytes.substr(0, 24), std::string("P0                  \x00\x00\x00\x00", 24));
    // 1500 is 0x05DC, stored low byte first.
    EXPECT_EQ(bytes.substr(24, 4), std::string("\xDC\x05\x00\x00", 4)) << "score 1500";
    EXPECT_EQ(bytes.substr(40 * 14, 4), "P14 ");
    // Record 16 opens the timed table.
    EXPECT_EQ(bytes.substr(600, 28),
              std::string("Ren\xE9 \x80uro           \xFD\xFF\xFF\xFF\x70\x11\x01\x00", 28));
    // The tag's 12 bytes are written exactly as given, 0xFF included.
    EXPECT_EQ(bytes.substr(628, 12), std::string("tag\xFF       !"));
    EXPECT_EQ(bytes.substr(640, 20), std::string(20, ' ')) << "blank entries are spaces";

    const HallOfFameTables written = hof_.LocalHallOfFame;
    hof_ = LocalHallOfFameState{};
    LoadHallOfFame(hof_);
    // Comparing the encodings checks that every byte of both tables survived the save and the
    // load.
    EXPECT_EQ(EncodeHallOfFame(hof_.LocalHallOfFame), EncodeHallOfFame(written));
    // After a save the folder holds only hof.dat.
    EXPECT_EQ(FolderEntries(File().parent_path()), 1) << "no temporary file";
}

TEST_F(LocalHofTest, ShortFileKeepsItsRecordsAndBlanksTheRest) {
    HallOfFameTables tables{};
    tables[0] = Descending();
    // Only the first 3 records are written, 120 bytes.
    WriteBytes(File(), EncodeHallOfFame(tables).substr(0, 3 * 40));
    LoadHallOfFame(hof_);
    EXPECT_EQ(hof_.LocalHallOfFame[0][2].Score, 1300);
    EXPECT_EQ(TrimmedEntryName(hof_.LocalHallOfFame[0][2]), "P2");
    EXPECT_EQ(hof_.LocalHallOfFame[0][3].Score, 0);
    EXPECT_EQ(TrimmedEntryName(hof_.LocalHallOfFame[0][3]), "");
    EXPECT_EQ(hof_.LocalHallOfFame[1][0].Level, 0);
    // The blank places left by the short file let even a score of 1 qualify.
    EXPECT_TRUE(QualifiesForHallOfFame(hof_, 1, 1)) << "any positive score beats a blank entry";
    ASSERT_TRUE(SaveHallOfFame(hof_));
    // Saving writes all 30 records again, whatever was read.
    EXPECT_EQ(ReadBytes(File()).size(), 1200u);
}

TEST_F(LocalHofTest, MissingFileGivesBlankTables) {
    // Loading when there is no file replaces the tables held in memory with blank ones.
    hof_.LocalHallOfFame[0] = Descending();
    LoadHallOfFame(hof_);
    EXPECT_EQ(hof_.LocalHallOfFame[0][0].Score, 0);
    EXPECT_EQ(hof_.LocalHallOfFame[0][0].Name, HallOfFameEntry{}.Name);
    ASSERT_TRUE(SaveHallOfFame(hof_));
    EXPECT_EQ(ReadBytes(File()).size(), 1200u) << "the file is created";
}

TEST_F(LocalHofTest, DamagedFileGivesBlankTablesAndIsKeptUntilTheTablesChange) {
    // None of these sizes was accepted: 41 and 1199 are not whole records, and 1240 is one record
    // more than 30.
    for (const std::size_t size : {41u, 1199u, 1240u}) {
        const std::string damaged(size, '\x7F');
        WriteBytes(File(), damaged);
        LoadHallOfFame(hof_);
        EXPECT_EQ(hof_.LocalHallOfFame[0][0].Score, 0) << size;
        EXPECT_EQ(hof_.LocalHallOfFame[1][14].Score, 0) << size;
        ASSERT_TRUE(SaveHallOfFame(hof_));  // as at exit
        // Saving tables that have not changed leaves the damaged bytes as they were.
        EXPECT_EQ(ReadBytes(File()), damaged) << size;
    }
    hof_.HallOfFameName = "Ada";
    // Once an entry is inserted, the next save writes the tables over the damaged file.
    ASSERT_EQ(InsertIntoHallOfFame(hof_, 0, 4, 50), 0);
    ASSERT_TRUE(SaveHallOfFame(hof_));
    EXPECT_EQ(ReadBytes(File()).substr(0, 3), "Ada");
}

TEST_F(LocalHofTest, QualifyAndInsertAtTheEdges) {
    struct Case {
        const char* what;
        int32_t score;
        int place;  // -1: does not enter
    };
    // A tie goes above the entry it equals; 99 is below the last score of 100, and 0 also stays
    // out of a full table.
    const Case cases[] = {
        {"above the top", 9999, 0},       {"tie with entry 3 goes above it", 1200, 3},
        {"between 3 and 4", 1150, 4},     {"tie with the 15th place", 100, 14},
        {"below the 15th place", 99, -1}, {"zero", 0, -1},
    };
    hof_.HallOfFameName = "Newcomer";
    for (const Case& c : cases) {
        // Each case starts from a fresh full table, because inserting changes it.
        hof_.LocalHallOfFame[1] = Descending();
        EXPECT_EQ(QualifiesForHallOfFame(hof_, 1, c.score), c.place >= 0) << c.what;
        EXPECT_EQ(InsertIntoHallOfFame(hof_, 1, 12, c.score), c.place) << c.what;
        const HallOfFameTable& t = hof_.LocalHallOfFame[1];
        if (c.place < 0) {
            // When the score does not enter, the timed half of the file, from byte 600 on, is
            // unchanged.
            EXPECT_EQ(EncodeHallOfFame(hof_.LocalHallOfFame).substr(600),
                      EncodeHallOfFame({HallOfFameTable{}, Descending()}).substr(600))
                << c.what;
            continue;
        }
        const auto p = static_cast<std::size_t>(c.place);
        EXPECT_EQ(TrimmedEntryName(t[p]), "Newcomer") << c.what;
        EXPECT_EQ(t[p].Level, 12) << c.what;
        EXPECT_EQ(t[p].Score, c.score) << c.what;
        // The new entry has the default blank tag, not one copied from the entry it displaced.
        EXPECT_EQ(t[p].Tag, HallOfFameEntry{}.Tag) << c.what;
        if (p < 14) {
            EXPECT_EQ(TrimmedEntryName(t[p + 1]), "P" + std::to_string(p)) << c.what << ": moved down";
        }
        if (p > 0) {
            EXPECT_EQ(TrimmedEntryName(t[p - 1]), "P" + std::to_string(p - 1)) << c.what;
        }
        // After an insert the last place holds the old 14th entry, P13 with 1500 - 100 * 13 = 200,
        // unless the newcomer itself lands there.
        EXPECT_EQ(t[14].Score, p == 14 ? c.score : 200) << c.what << ": the old 15th place drops out";
    }
    EXPECT_EQ(TrimmedEntryName(hof_.LocalHallOfFame[0][0]), "") << "the classic table is untouched";
}

TEST_F(LocalHofTest, EmptyTableSingleGamesAndLongNames) {
    hof_.LocalHallOfFame[0].fill(HallOfFameEntry{});
    // Against blank entries even a score of 0 qualifies, unlike the zero case against a full
    // table.
    EXPECT_TRUE(QualifiesForHallOfFame(hof_, 0, 0));
    // Table 2, the single game, never qualifies, and inserting into it returns -1.
    EXPECT_FALSE(QualifiesForHallOfFame(hof_, 2, 99999)) << "single games never enter";
    EXPECT_EQ(InsertIntoHallOfFame(hof_, 2, 1, 99999), -1);
    hof_.HallOfFameName = "A name of twenty-five ch";
    ASSERT_EQ(InsertIntoHallOfFame(hof_, 0, 1, 10), 0);
    // Names are cut to their first 20 bytes.
    EXPECT_EQ(std::string(hof_.LocalHallOfFame[0][0].Name.data(), 20), "A name of twenty-fiv");
    hof_.HallOfFameName = "Bo";
    ASSERT_EQ(InsertIntoHallOfFame(hof_, 0, 1, 10), 0);
    // The second 10 ties with the first and goes above it at place 0; the shorter name is padded
    // with spaces to 20 bytes.
    EXPECT_EQ(std::string(hof_.LocalHallOfFame[0][0].Name.data(), 20), "Bo                  ");
    // The two inserts filled places 0 and 1 only, so place 2 is still blank.
    EXPECT_EQ(hof_.LocalHallOfFame[0][2].Score, 0);
}

TEST_F(LocalHofTest, ResetFillsDefaultEntriesAndSavesThem) {
    const std::string names[] = {"Varnok",  "Selbrin", "Ravosk",  "Quennel", "Morvath",
                                 "Ilsberg", "Halvren", "Pellwyn", "Brisko",  "Fennic"};
    for (uint64_t seed : {1u, 77u, 123456u}) {
        TestRandom() = Random(seed);
        ResetHallOfFame(hof_, TestRandom());
        for (int t = 0; t < kHofTables; ++t) {
            const HallOfFameTable& table = hof_.LocalHallOfFame[static_cast<std::size_t>(t)];
            // Every reset puts the first name of the list at the top of both tables, whatever the
            // seed.
            EXPECT_EQ(TrimmedEntryName(table[0]), "Varnok");
            for (int i = 0; i < kHofPlaces; ++i) {
                const HallOfFameEntry& e = table[static_cast<std::size_t>(i)];
                const int k = kHofPlaces - 1 - i;
                // k counts places from the bottom; table 0 scores lie in [400k + 2000, 400k +
                // 2400), so the top entry (k = 14) gets 7600 to 7999, and table 1 scores lie in
                // [800k + 3000, 800k + 3800).
                const int32_t low = t == 0 ? 400 * k + 2000 : 800 * k + 3000;
                EXPECT_GE(e.Score, low);
                EXPECT_LT(e.Score, low + (t == 0 ? 400 : 800));
                // Levels lie between 3k + 26 - t and that plus 2 + k / 2: the last place of table
                // 0 gets 26 to 28.
                EXPECT_GE(e.Level, 3 * k + 26 - t);
                EXPECT_LE(e.Level, 3 * k + 26 - t + 2 + k / 2);
                if (i > 0) {
                    // Scores fall strictly from each place to the next, and below the top the
                    // names come from the list but never repeat the top one.
                    EXPECT_LT(e.Score, table[static_cast<std::size_t>(i - 1)].Score);
                    EXPECT_NE(TrimmedEntryName(e), "Varnok");
                    EXPECT_NE(std::find(std::begin(names), std::end(names), TrimmedEntryName(e)),
                              std::end(names));
                }
            }
        }
    }
    // A reset also saves the new tables to hof.dat.
    EXPECT_EQ(ReadBytes(File()), EncodeHallOfFame(hof_.LocalHallOfFame));
}

TEST_F(LocalHofTest, FailedWriteLeavesNoTemporaryFile) {
    fs::create_directories(File());  // a folder in the way: the rename must fail
    EXPECT_FALSE(SaveHallOfFame(hof_));
    EXPECT_TRUE(fs::is_directory(File()));
    // The failed save leaves the folder holding only the directory in the way, with no temporary
    // file beside it.
    EXPECT_EQ(FolderEntries(File().parent_path()), 1);
}

}  // namespace
