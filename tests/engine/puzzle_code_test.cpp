// Puzzle codes and the daily crossword by the rules alone: codes round trip, typos are refused, a code
// always builds the same crossword, a date always gives the same code.
#include "engine/puzzle_code.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/word_list_hash.h"
#include "engine_test_support.h"
#include "puzzle_digests.h"

namespace {

// Fills PuzzleParameters positionally, so the arguments must follow the struct's member order:
// rows, columns, shortest and longest word, bonus words, help letters, first row, first column and
// seed.
PuzzleParameters Parameters(int32_t rows, int32_t columns, int32_t minimum, int32_t maximum, int32_t bonus,
                            int32_t help, int32_t firstRow, int32_t firstColumn, uint64_t seed) {
    return {rows, columns, minimum, maximum, bonus, help, firstRow, firstColumn, seed};
}

// The first case puts each field at the smallest value the test uses (3 x 3, lengths 2, seed 0).
// The second puts each at its largest (15 x 15, lengths 12, 6 bonus words, 4 help letters, seed
// one below kPuzzleSeedLimit). RefusesWhatIsNotACode shows that 16 rows or 7 bonus words are
// refused.
TEST(PuzzleCode, RoundTripsEveryCornerOfTheRanges) {
    const PuzzleParameters cases[] = {
        Parameters(3, 3, 2, 2, 0, 0, 0, 0, 0),
        Parameters(15, 15, 12, 12, 6, 4, 1, 1, kPuzzleSeedLimit - 1),
        Parameters(9, 11, 3, 9, 2, 2, 1, 0, 123456789),
        Parameters(15, 3, 2, 12, 0, 4, 0, 1, 1),
    };
    for (const PuzzleParameters& p : cases) {
        // The parameters are checked first, so a failed round trip points at the codec and not at
        // input outside the ranges.
        ASSERT_EQ(CheckPuzzleParameters(p), "");
        const std::string code = EncodePuzzleCode(p);
        SCOPED_TRACE(code);
        ASSERT_EQ(code.size(), kPuzzleCodeLength);
        // npos means no character falls outside kPuzzleCodeAlphabet.
        EXPECT_EQ(code.find_first_not_of(kPuzzleCodeAlphabet), std::string::npos);
        PuzzleParameters back;
        // DecodePuzzleCode returns an empty string on success and the reason for refusal
        // otherwise.
        EXPECT_EQ(DecodePuzzleCode(code, back), "");
        EXPECT_EQ(back, p);
    }
}

TEST(PuzzleCode, TypedLooselyStillReads) {
    const PuzzleParameters p = Parameters(9, 11, 3, 9, 2, 2, 1, 0, 987654321);
    const std::string code = EncodePuzzleCode(p);
    std::string typed;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // This turns the code into lower case with a dash before its fifth character and a space
        // before its ninth, as xxxx-xxxx xxxx. Decoding must therefore ignore case and both
        // separators.
        if (i == 4 || i == 8) typed += i == 4 ? "-" : " ";
        typed += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    }
    PuzzleParameters back;
    EXPECT_EQ(DecodePuzzleCode(typed, back), "") << typed;
    EXPECT_EQ(back, p);
}

TEST(PuzzleCode, EveryOneCharacterTypoAndNeighbourSwapIsRefused) {
    const std::string code = EncodePuzzleCode(Parameters(12, 10, 3, 8, 3, 1, 0, 1, 4242424242));
    PuzzleParameters out;
    // Each position is tried with every other alphabet character and then swapped with its right
    // neighbour; the code must be refused in every one of these cases.
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (char c : kPuzzleCodeAlphabet) {
            if (c == code[i]) continue;
            std::string typo = code;
            typo[i] = c;
            EXPECT_NE(DecodePuzzleCode(typo, out), "") << typo;
        }
        // Swapping two equal characters leaves the code unchanged, so that pair is skipped.
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_NE(DecodePuzzleCode(swapped, out), "") << swapped;
        }
    }
}

TEST(PuzzleCode, RefusesWhatIsNotACode) {
    const std::string good = EncodePuzzleCode(Parameters(9, 9, 3, 8, 0, 0, 0, 0, 77));
    // Sizes the custom form refuses still pack; reading them back must refuse them.
    const std::string shortestAboveLongest = EncodePuzzleCode(Parameters(9, 9, 8, 3, 0, 0, 0, 0, 77));
    // kPuzzleSeedLimit itself is one past the largest seed; the round trip test uses the limit
    // minus one.
    const std::string seedTooLarge = EncodePuzzleCode(Parameters(9, 9, 3, 8, 0, 0, 0, 0, kPuzzleSeedLimit));
    const struct {
        std::string typed;
        const char* reason;
    } cases[] = {
        {"", "12 characters"},
        {good.substr(0, 11), "12 characters"},
        {good + "2", "12 characters"},
        {"0" + good.substr(1), "no 0, 1, I, L or O"},
        {"O" + good.substr(1), "no 0, 1, I, L or O"},
        {"l" + good.substr(1), "no 0, 1, I, L or O"},
        {"!" + good.substr(1), "only letters and digits"},
        {shortestAboveLongest, "not one Korvane makes"},
        {seedTooLarge, "not one Korvane makes"},
    };
    for (const auto& c : cases) {
        // out starts from known values so the next check can see that a refused code writes
        // nothing into it.
        PuzzleParameters out = Parameters(3, 3, 2, 2, 0, 0, 0, 0, 5);
        const PuzzleParameters before = out;
        // Only a phrase of the message is matched, so the wording around it may change.
        EXPECT_NE(DecodePuzzleCode(c.typed, out).find(c.reason), std::string::npos) << c.typed;
        EXPECT_EQ(out, before) << "a refused code leaves the parameters alone";
    }
    // 16 rows is one past the 15 of the largest round trip case, and 7 bonus words is one past its
    // 6.
    EXPECT_NE(CheckPuzzleParameters(Parameters(16, 9, 3, 8, 0, 0, 0, 0, 1)), "");
    EXPECT_NE(CheckPuzzleParameters(Parameters(9, 9, 3, 8, 7, 0, 0, 0, 1)), "");
}

class PuzzleCrosswordTest : public ::testing::Test {
  protected:
    // Each test here loads the shipped word list first. List gives the loaded list, whose Hash
    // feeds the daily codes.
    void SetUp() override { engine_test::UseShippedWordList(); }
    const WordListState& List() { return engine_test::TestList(); }
};

TEST_F(PuzzleCrosswordTest, SameCodeSameCrosswordAndTheTextShowsNoSolution) {
    const PuzzleParameters p = Parameters(9, 11, 3, 9, 2, 2, 0, 1, 31337);
    const std::string code = EncodePuzzleCode(p);
    const PuzzleModel first = PuzzleCrossword(List(), p);
    const std::string text = PuzzleText(first, code);
    // Building twice from the same parameters must print the same text.
    EXPECT_EQ(PuzzleText(PuzzleCrossword(List(), p), code), text);
    PuzzleParameters other = p;
    other.Seed += 1;
    // The code passed to PuzzleText stays the same for the changed seed, so only the grid can make
    // the texts differ.
    EXPECT_NE(PuzzleText(PuzzleCrossword(List(), other), code), text);

    ASSERT_GT(first.WordCount, 0);
    // The text starts with the code on its own line, then one line per grid row of Columns
    // characters. That is why the walk below advances Columns + 1 for each row.
    EXPECT_EQ(text.substr(0, code.size() + 1), code + "\n");
    // Every open cell is '.', except the help letters the player sees.
    int helpLetters = 0;
    std::size_t at = code.size() + 1;
    for (int r = 0; r < p.Rows; ++r) {
        const std::string row = text.substr(at, static_cast<std::size_t>(p.Columns));
        at += static_cast<std::size_t>(p.Columns) + 1;
        for (int c = 0; c < p.Columns; ++c) {
            const char cell = row[static_cast<std::size_t>(c)];
            // Solution is indexed column first, then row.
            if (first.Solution(c, r) == kCellBlocked) {
                EXPECT_EQ(cell, '#');
            } else if (cell != '.') {
                // A help letter prints as the upper-case form of its solution letter; for example
                // 'e' - 'a' + 'A' gives 'E'.
                EXPECT_EQ(cell, first.Solution(c, r) - 'a' + 'A');
                ++helpLetters;
            }
        }
    }
    EXPECT_EQ(helpLetters, first.HelpLetters);
    // The printed maximum is 90 per bonus word plus 10 per word. With 2 bonus words and 20 words
    // that is 180 + 200 = 380.
    EXPECT_NE(
        text.find("\nmaximum score: " + std::to_string(90 * first.BonusWords + 10 * first.WordCount) + "\n"),
        std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(PuzzleCrosswordTest, TheDailyCodeComesFromTheDateAndTheWordListAlone) {
    const int64_t day = *platform::ParseUtcDate("2027-01-14");
    // DailyCode takes only a day number and a word list hash. The same pair repeats its code,
    // while the next day or a hash with its lowest bit flipped must give another.
    const std::string code = DailyCode(day, List().Hash);
    EXPECT_EQ(DailyCode(day, List().Hash), code);
    EXPECT_NE(DailyCode(day + 1, List().Hash), code);
    EXPECT_NE(DailyCode(day, List().Hash ^ 1), code) << "a changed word list gives other dailies";
    PuzzleParameters p;
    ASSERT_EQ(DecodePuzzleCode(code, p), "");
    // The daily code is an ordinary code: decoding it gives exactly DailyParameters for the same
    // day and hash.
    EXPECT_EQ(p, DailyParameters(day, List().Hash));
    const PuzzleModel daily = PuzzleCrossword(List(), p);
    // The daily crossword must have more than 8 words and exactly 2 bonus words.
    EXPECT_GT(daily.WordCount, 8);
    EXPECT_EQ(daily.BonusWords, 2);
}

TEST_F(PuzzleCrosswordTest, EveryBuildPrintsTheSameBytesForADateOrACode) {
    // Each entry is either a date run through DailyParameters or a code decoded directly. The
    // parameters must re-encode to the stored code, and the printed text must hash with Fnv1a64 to
    // the stored digest, so any change to building or printing shows up here.
    for (const engine_test::PuzzleDigest& expected : engine_test::kPuzzleDigests) {
        SCOPED_TRACE(expected.Input);
        PuzzleParameters p;
        if (expected.Daily) {
            p = DailyParameters(*platform::ParseUtcDate(expected.Input), List().Hash);
        } else {
            ASSERT_EQ(DecodePuzzleCode(expected.Input, p), "");
        }
        ASSERT_EQ(EncodePuzzleCode(p), expected.Code);
        EXPECT_EQ(Fnv1a64(PuzzleText(PuzzleCrossword(List(), p), expected.Code)), expected.Digest);
    }
}

TEST(CalendarDate, OnlyRealDatesInTheirOneForm) {
    const struct {
        const char* text;
        bool good;
    } cases[] = {
        {"2027-01-14", true},  {"2024-02-29", true},   {"1970-01-01", true},  {"9999-12-31", true},
        {"2027-02-30", false}, {"2023-02-29", false},  {"2027-1-5", false},   {"2027-01-5", false},
        {"1969-12-31", false}, {"10000-01-01", false}, {"2027-13-01", false}, {"2027-00-10", false},
        {"2027/01/14", false}, {"2027-01-14 ", false}, {"", false},           {"+027-01-14", false},
    };
    // Only year-month-day with hyphens and zero padding parses, and only for real calendar days
    // between the earliest and latest accepted dates. Leap days pass only in leap years. Missing
    // padding, a sign, other separators, a trailing space and out-of-range months are refused.
    for (const auto& c : cases) {
        const auto day = platform::ParseUtcDate(c.text);
        EXPECT_EQ(day.has_value(), c.good) << c.text;
        if (day) {
            // Formatting a parsed day must give back the exact text, so parsing and formatting
            // invert each other on every accepted date.
            EXPECT_EQ(platform::FormatUtcDate(*day), c.text);
        }
    }
    // The first and last daily days are the day numbers these two dates parse to.
    EXPECT_EQ(*platform::ParseUtcDate("2000-01-01"), kFirstDailyDay);
    EXPECT_EQ(*platform::ParseUtcDate("9999-12-31"), kLastDailyDay);
}

}  // namespace
