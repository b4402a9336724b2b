// The daily crossword's rules around a result, and the tag a saved single or daily game keeps beside its
// record: the shared line gives nothing away, only the first attempt on the date counts, a damaged tag is
// no tag.
#include "engine/daily_result.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/history_file.h"
#include "engine/saved_puzzle_tag.h"
#include "support/temp_dir.h"

namespace {

constexpr int64_t kDay = 20832;  // 2027-01-14

// Durations show as m:ss, or as h:mm:ss from an hour up: 192 s gives 3:12 and 3725 s gives
// 1:02:05. A count of 1 takes the singular word. A practice result is marked as such and carries
// no streak.
TEST(DailyResult, ShareLineTellsTheResultAndNothingOfTheCrossword) {
    struct Case {
        DailyShare share;
        const char* line;
    };
    const Case cases[] = {
        {{kDay, 480, 17, 192, 5, false},
         "Korvane daily 2027-01-14 \xE2\x80\x94 480 points, 17 moves, 3:12, streak 5"},
        {{kDay, 1, 1, 59, 1, false}, "Korvane daily 2027-01-14 \xE2\x80\x94 1 point, 1 move, 0:59, streak 1"},
        {{kDay, 0, 0, 0, 0, false},
         "Korvane daily 2027-01-14 \xE2\x80\x94 0 points, 0 moves, 0:00, streak 0"},
        {{kDay, 730, 40, 3725, 12, false},
         "Korvane daily 2027-01-14 \xE2\x80\x94 730 points, 40 moves, 1:02:05, streak 12"},
        {{kDay + 1, 300, 9, 600, 7, true},
         "Korvane daily 2027-01-15 (practice) \xE2\x80\x94 300 points, 9 moves, 10:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyShareLine(c.share), c.line);
}

// 11, 12, 13 and 112 take "th" although they end in 1, 2 or 3, while 21 takes "st". Both numbers
// get thousands separators.
TEST(DailyResult, APlaceReadsAsOrdinalOfPlayers) {
    struct Case {
        int32_t place;
        int64_t players;
        const char* text;
    };
    const Case cases[] = {{1, 1, "1st of 1"},         {2, 3, "2nd of 3"},
                          {3, 40, "3rd of 40"},       {4, 40, "4th of 40"},
                          {11, 50, "11th of 50"},     {12, 1204, "12th of 1,204"},
                          {13, 999, "13th of 999"},   {21, 1000, "21st of 1,000"},
                          {112, 200, "112th of 200"}, {1001, 1234567, "1,001st of 1,234,567"}};
    for (const Case& c : cases) EXPECT_EQ(PlaceText(c.place, c.players), c.text);
}

// An attempt on the same date with the flag clear counts. A set flag, or a start on an earlier
// date, does not.
TEST(DailyResult, OnlyTheFirstFinishOnTheDateCounts) {
    EXPECT_TRUE(DailyAttemptCounts(kDay, kDay, false));
    EXPECT_FALSE(DailyAttemptCounts(kDay, kDay, true)) << "played again the same day";
    EXPECT_FALSE(DailyAttemptCounts(kDay - 1, kDay, false)) << "continued after midnight";
}

TEST(DailyResult, TheHistoryTellsWhetherTheDaysCodeIsFinished) {
    testing_support::TempDir dir;
    const auto path = dir.Path() / "history.csv";
    const std::string today = DailyCode(kDay, 42);
    // One hour into the day, counted in seconds.
    const int64_t now = kDay * 86400 + 3600;
    EXPECT_FALSE(HistoryHasDaily(path, today, now)) << "no history yet";
    // A single game with today's code must not count as today's daily.
    HistoryLine single{now - 60, HistoryGame::Single, 1, 100, 100, 5, 60, 0, 0, today};
    ASSERT_TRUE(AppendHistoryLine(path, single));
    HistoryLine yesterday{now - 86400, HistoryGame::Daily, 1, 100, 100, 5, 60, 0, 0, DailyCode(kDay - 1, 42)};
    ASSERT_TRUE(AppendHistoryLine(path, yesterday));
    EXPECT_FALSE(HistoryHasDaily(path, today, now)) << "a single game of that code, or yesterday's daily";
    // The daily line is copied from yesterday's, with only its finish time and code moved to
    // today.
    HistoryLine daily = yesterday;
    daily.Finished = now - 30;
    daily.Code = today;
    ASSERT_TRUE(AppendHistoryLine(path, daily));
    EXPECT_TRUE(HistoryHasDaily(path, today, now));
}

// Encoding and then decoding either kind of tag gives back an equal tag.
TEST(SavedPuzzleTag, RoundTripsAndRefusesWhatIsDamaged) {
    const std::string code = DailyCode(kDay, 7);
    const SavedPuzzleTag single{code, std::nullopt, false};
    const SavedPuzzleTag daily{code, kDay, true};
    for (const SavedPuzzleTag& tag : {single, daily})
        EXPECT_EQ(DecodeSavedPuzzleTag(EncodeSavedPuzzleTag(tag)), tag);
    // The tag is the code, the date and a word for the flag, each ending in a newline.
    EXPECT_EQ(EncodeSavedPuzzleTag(daily), code + "\n2027-01-14\npractice\n");
    std::string typo = code;
    // Character 3 is flipped between A and B, so the code surely differs from the valid one.
    typo[3] = typo[3] == 'A' ? 'B' : 'A';
    // Refused inputs are an empty string, a code without its newline, a changed code, an
    // impossible date, a missing third line, an unknown word and an extra trailing line.
    for (const std::string& bad :
         {std::string(), code, typo + "\n", code + "\n2027-02-30\nresult\n", code + "\n2027-01-14\n",
          code + "\n2027-01-14\nmaybe\n", code + "\n2027-01-14\nresult\nmore\n"}) {
        EXPECT_FALSE(DecodeSavedPuzzleTag(bad).has_value()) << bad;
    }
}

TEST(SavedPuzzleTag, LivesBesideTheSlotAndToleratesAMissingFile) {
    testing_support::TempDir dir;
    // The tag files go under this environment variable, so the test writes only into its temporary
    // directory.
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    EXPECT_FALSE(ReadSavedPuzzleTag(3).has_value());
    const SavedPuzzleTag tag{DailyCode(kDay, 7), kDay, false};
    ASSERT_TRUE(WriteSavedPuzzleTag(3, tag));
    EXPECT_EQ(ReadSavedPuzzleTag(3), tag);
    EXPECT_FALSE(ReadSavedPuzzleTag(2).has_value()) << "the single game's tag is another file";
    // Slot 3 keeps its tag in a file of this name, which is separate from slot 2's.
    EXPECT_EQ(SavedPuzzleTagPath(3).filename(), "daily.code");
    // The variable is removed so that later tests do not write into a directory that no longer
    // exists.
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
