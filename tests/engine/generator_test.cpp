// The crossword generator, run headless over many seeds and parameter sets.
#include "engine/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_test_support.h"
#include "engine/flags.h"
#include "engine/game_type.h"
#include "engine/level_build.h"
#include "engine/levels.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/scoring.h"
#include "engine/wordlist.h"

using namespace engine_test;

namespace {

// One run's settings, in the order of the brace lists below. A maxAcross or maxDown of -1 means no
// limit, and firstRow and firstColumn fix which rows and columns carry words.
struct Params {
    int columns, rows, minLen, maxLen, maxAcross, maxDown, firstRow, firstColumn;
};

// Writes every setting into the shared crossword and reseeds the shared generator, so a run
// depends on Params and seed alone, as SameSeedGivesTheSameCrossword checks.
void Generate(const Params& p, uint64_t seed) {
    TestCrossword().GridColumns = p.columns;
    TestCrossword().GridRows = p.rows;
    TestCrossword().MinWordLength = p.minLen;
    TestCrossword().MaxWordLength = p.maxLen;
    TestCrossword().MaxAcrossWords = p.maxAcross;
    TestCrossword().MaxDownWords = p.maxDown;
    TestCrossword().FirstAcrossRow = p.firstRow;
    TestCrossword().FirstDownColumn = p.firstColumn;
    TestRandom() = Random(seed);
    GenerateCrossword(TestCrossword(), TestList(), TestRandom());
}

bool IsLetter(int32_t code) { return code >= 'a' && code <= 'z'; }

// Named in SCOPED_TRACE so a failure shows the shape and seed that caused it.
std::string Describe(const Params& p, uint64_t seed) {
    return std::to_string(p.columns) + "x" + std::to_string(p.rows) + " len " + std::to_string(p.minLen) +
           ".." + std::to_string(p.maxLen) + " limits " + std::to_string(p.maxAcross) + "/" +
           std::to_string(p.maxDown) + " first " + std::to_string(p.firstRow) + "," +
           std::to_string(p.firstColumn) + " seed " + std::to_string(seed);
}

// Checks everything a finished crossword promises; returns the number of horizontal words.
int CheckCrossword(const Params& p) {
    const CellGrid& g = TestCrossword().Solution;
    // Indexed [column][row]. Set for each cell an across or down word claims, so stray letters can
    // be found at the end.
    std::vector<std::vector<bool>> covered(p.columns, std::vector<bool>(p.rows, false));
    int letterCells = 0;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.columns; ++c) {
            int32_t cell = g(c, r);
            EXPECT_TRUE(cell == kCellBlocked || IsLetter(cell)) << "cell " << c << "," << r << " = " << cell;
            // A new crossword's board shows only the blocked cells: no placed letters, holds or
            // bonus marks.
            EXPECT_EQ(TestCrossword().Board.Letters(c, r), cell == kCellBlocked ? kCellBlocked : 0);
            EXPECT_EQ(TestCrossword().Board.Holds(c, r), 0);
            EXPECT_EQ(TestCrossword().Board.BonusMarks(c, r), 0);
            if (IsLetter(cell)) ++letterCells;
            // Letters side by side only on word rows, one above the other only on word columns.
            if (c + 1 < p.columns && IsLetter(cell) && IsLetter(g(c + 1, r))) {
                // C++ keeps the sign of %, so with firstRow 1 a pair on row 0 gives -1 and fails
                // like any odd offset.
                EXPECT_EQ((r - p.firstRow) % 2, 0);
            }
            if (r + 1 < p.rows && IsLetter(cell) && IsLetter(g(c, r + 1))) {
                EXPECT_EQ((c - p.firstColumn) % 2, 0);
            }
        }
    }
    EXPECT_EQ(TestCrossword().LetterCells, letterCells);

    // Horizontal words, in the order they were made: the runs of two or more letters on the word rows,
    // each closed by a blocked cell or the edge.
    int w = 1;
    for (int r = p.firstRow; r < p.rows; r += 2) {
        for (int c = 0; c < p.columns;) {
            // end walks to the first non-letter; single letters are left to the vertical words.
            int end = c;
            while (end < p.columns && IsLetter(g(end, r))) ++end;
            if (end - c >= 2) {
                std::string run;
                for (int x = c; x < end; ++x) {
                    run += static_cast<char>(g(x, r));
                    covered[x][r] = true;
                }
                EXPECT_LE(w, TestCrossword().WordCount);
                EXPECT_EQ(TestCrossword().Words[w].Text, run) << "row " << r;
                // The run is closed on the left by a blocked cell or the edge; the while loop
                // closes it on the right.
                EXPECT_TRUE(c == 0 || g(c - 1, r) == kCellBlocked);
                // A row narrower than minLen takes words of the row's own length: with 3 columns
                // and minLen 5, a 3-letter word passes.
                EXPECT_LE(run.size(), static_cast<size_t>(std::min(p.maxLen, p.columns)));
                EXPECT_GE(run.size(), static_cast<size_t>(std::min(p.minLen, p.columns)));
                ++w;
            }
            // On a blocked cell end equals c, so c moves on by one; after a run it jumps to the
            // cell that closed the run.
            c = std::max(end, c + 1);
        }
    }
    const int across = w - 1;

    // Vertical words, in order, down the word columns: each reads the letters already in the grid.
    int column = p.firstColumn, row = 0;
    // Vertical words follow the across ones, left to right by word column and top to bottom within
    // a column. column and row mark where the search for the next word resumes.
    for (; w <= TestCrossword().WordCount; ++w) {
        const std::string& text = TestCrossword().Words[w].Text;
        bool found = false;
        while (!found && column < p.columns) {
            // Tries every start from row on that still fits the word above the bottom edge.
            for (int r = row; r + static_cast<int>(text.size()) <= p.rows && !found; ++r) {
                bool same = true;
                for (size_t k = 0; k < text.size() && same; ++k)
                    same = g(column, r + static_cast<int>(k)) == text[k];
                if (same) {
                    found = true;
                    for (size_t k = 0; k < text.size(); ++k) covered[column][r + static_cast<int>(k)] = true;
                    // The next word in this column must start below this one.
                    row = r + static_cast<int>(text.size());
                }
            }
            if (!found) {
                // The next word column is two to the right, searched from the top.
                column += 2;
                row = 0;
            }
        }
        // Once the columns run out, every later word fails here too.
        EXPECT_TRUE(found) << "vertical word " << text << " is not in the grid";
        EXPECT_GE(static_cast<int>(text.size()), p.minLen);
        // Unlike rows, vertical words get no exception below minLen; only the grid height can cap
        // their length.
        EXPECT_LE(static_cast<int>(text.size()), std::min(p.maxLen, p.rows));
    }
    const int down = TestCrossword().WordCount - across;
    // A negative limit means none.
    if (p.maxAcross >= 0) {
        EXPECT_LE(across, p.maxAcross);
    }
    if (p.maxDown >= 0) {
        EXPECT_LE(down, p.maxDown);
    }

    // Every letter belongs to a word; every word is from the list, once.
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.columns; ++c)
            if (IsLetter(g(c, r))) {
                EXPECT_TRUE(covered[c][r]) << "stray letter at " << c << "," << r;
            }
    std::set<std::string> distinct;
    // binary_search needs the first DictionaryCount entries sorted.
    const auto begin = TestList().Dictionary.begin(), end = begin + TestList().DictionaryCount;
    for (int i = 1; i <= TestCrossword().WordCount; ++i) {
        const std::string& text = TestCrossword().Words[i].Text;
        EXPECT_TRUE(std::binary_search(begin, end, std::string_view(text))) << text;
        EXPECT_TRUE(distinct.insert(text).second) << "twice: " << text;
    }
    // Slot 0 stays empty, and every slot past WordCount up to kMaxWords is cleared, so nothing
    // lingers from a longer earlier crossword.
    EXPECT_TRUE(TestCrossword().Words[0].Text.empty());
    for (int i = TestCrossword().WordCount + 1; i <= kMaxWords; ++i)
        EXPECT_TRUE(TestCrossword().Words[i].Text.empty());
    return across;
}

}  // namespace

TEST(Generator, InvariantsHoldOverManySeedsAndShapes) {
    UseShippedWordList();
    // 22 shapes times 15 seeds: tiny grids, rows and columns of 3, lengths of a full row, limits
    // of zero, and both parities of the first row and column.
    const Params shapes[] = {
        {3, 3, 2, 3, -1, -1, 0, 0},     {3, 3, 3, 3, -1, -1, 1, 1},    {4, 7, 2, 4, -1, -1, 0, 1},
        {5, 5, 3, 5, -1, -1, 1, 0},     {7, 7, 3, 7, 4, 3, 0, 0},      {8, 6, 2, 6, -1, -1, 1, 1},
        {9, 9, 4, 9, -1, -1, 0, 1},     {10, 10, 3, 10, 6, -1, 1, 0},  {11, 13, 3, 8, -1, 5, 0, 0},
        {12, 12, 5, 12, -1, -1, 1, 1},  {13, 13, 2, 12, -1, -1, 0, 0}, {15, 15, 3, 12, -1, -1, 0, 0},
        {15, 15, 3, 12, -1, -1, 1, 1},  {15, 15, 2, 12, -1, -1, 0, 1}, {15, 15, 6, 12, -1, -1, 1, 0},
        {15, 15, 12, 12, -1, -1, 0, 0}, {15, 3, 2, 12, -1, -1, 0, 0},  {3, 15, 2, 12, -1, -1, 0, 0},
        {15, 15, 3, 12, 0, -1, 0, 0},   {15, 15, 3, 12, -1, 0, 0, 0},  {15, 15, 3, 12, 0, 0, 1, 1},
        {6, 6, 2, 2, -1, -1, 0, 0},
    };
    for (const Params& p : shapes) {
        for (uint64_t seed = 1; seed <= 15; ++seed) {
            Generate(p, seed);
            SCOPED_TRACE(Describe(p, seed));
            CheckCrossword(p);
            // Stops at the first failing run, so the trace names one shape and seed rather than a
            // flood of failures.
            if (HasFailure()) return;
        }
    }
}

TEST(Generator, SameSeedGivesTheSameCrossword) {
    UseShippedWordList();
    const Params p{15, 15, 3, 12, -1, -1, 0, 1};
    Generate(p, 77);
    const CellGrid first = TestCrossword().Solution;
    std::vector<std::string> words;
    for (int i = 1; i <= TestCrossword().WordCount; ++i) words.push_back(TestCrossword().Words[i].Text);
    // A different seed must change the grid, or the equality below would prove nothing.
    Generate(p, 78);
    EXPECT_NE(first.Cells, TestCrossword().Solution.Cells);
    // The rerun after seed 78 must match, so nothing from the earlier runs is carried over.
    Generate(p, 77);
    EXPECT_EQ(first.Cells, TestCrossword().Solution.Cells);
    ASSERT_EQ(TestCrossword().WordCount, static_cast<int32_t>(words.size()));
    for (int i = 1; i <= TestCrossword().WordCount; ++i)
        EXPECT_EQ(TestCrossword().Words[i].Text, words[i - 1]);
}

// The solution as rows of letters, '#' for a blocked cell.
std::string SolutionRows() {
    std::string rows;
    for (int r = 0; r < TestCrossword().GridRows; ++r) {
        for (int c = 0; c < TestCrossword().GridColumns; ++c) {
            const int32_t cell = TestCrossword().Solution(c, r);
            rows += IsLetter(cell) ? static_cast<char>(cell) : '#';
        }
        rows += '\n';
    }
    return rows;
}

// Whole grids fixed for two settings; any change in the order of random draws shows up here.
TEST(Generator, ASeedGivesTheRulesCrossword) {
    UseShippedWordList();
    // Vertical words that needed a shorter try draw their random number whenever the first try failed.
    Generate({15, 15, 3, 12, -1, -1, 0, 1}, 77);
    EXPECT_EQ(SolutionRows(),
              "minim#unfurled#\n"
              "#####s#e###i###\n"
              "pan#chronometer\n"
              "###g#e#n###g#n#\n"
              "cabanas#friends\n"
              "###z#r###i###n#\n"
              "sheered#echelon\n"
              "#e#b#r#i#e###t#\n"
              "unloosens#famed\n"
              "#######f#j#b###\n"
              "#naps#metacarpi\n"
              "###i###r#n#x#u#\n"
              "tokens#noggings\n"
              "#d#####o#l#a###\n"
              "edacious#yellow\n");
    Generate({10, 9, 4, 7, -1, -1, 1, 0}, 5);
    EXPECT_EQ(SolutionRows(),
              "s#u###s#a#\n"
              "tensest#b#\n"
              "a#i#t#e#l#\n"
              "vesicle#a#\n"
              "e#o#h#l#u#\n"
              "dingily#t#\n"
              "####n###s#\n"
              "#league###\n"
              "##########\n");
}

TEST(Generator, NarrowGridGetsRowLongWords) {
    UseShippedWordList();
    // 3 columns with minLen 5: no word of the asked length fits in a row.
    const Params p{3, 9, 5, 8, -1, -1, 0, 0};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Generate(p, seed);
        int across = CheckCrossword(p);
        EXPECT_GT(across, 0);
        // Each across word is the row's full length of 3.
        for (int i = 1; i <= across; ++i) EXPECT_EQ(TestCrossword().Words[i].Text.size(), 3u);
    }
}

TEST(Generator, WordLimitsOfZero) {
    UseShippedWordList();
    // No horizontal words: every vertical word is matched by length alone and nothing else is placed.
    const Params noAcross{15, 15, 3, 12, 0, -1, 0, 0};
    Generate(noAcross, 3);
    EXPECT_EQ(CheckCrossword(noAcross), 0);
    EXPECT_GT(TestCrossword().WordCount, 0);
    // No vertical words: only the word rows hold letters, and the cells between words stay blocked.
    const Params noDown{15, 15, 3, 12, -1, 0, 0, 0};
    Generate(noDown, 3);
    // Every word is horizontal: the across count equals WordCount.
    EXPECT_EQ(CheckCrossword(noDown), TestCrossword().WordCount);
    // With firstRow 0, the odd rows 1 to 13 lie between word rows and hold no letter.
    for (int r = 1; r < 15; r += 2)
        for (int c = 0; c < 15; ++c) EXPECT_EQ(TestCrossword().Solution(c, r), kCellBlocked);
}

TEST(Generator, OutOfRangeParametersDoNotLeaveTheGrid) {
    UseShippedWordList();
    // 40 columns, -3 rows, a first column of -2, and a minLen above maxLen. The checks ask for at
    // most 15 columns, at least one row, and WordCount within kMaxWords.
    for (const Params& p : {Params{40, -3, 0, 30, -1, -1, 5, -2}, Params{15, 15, 9, 4, -1, -1, 0, 0}}) {
        Generate(p, 1);
        EXPECT_LE(TestCrossword().GridColumns, 15);
        EXPECT_GE(TestCrossword().GridRows, 1);
        EXPECT_LE(TestCrossword().WordCount, kMaxWords);
    }
}

namespace {
// Bumped by the Finished hook, once per generation.
int Generations = 0;
void CountGeneration() { ++Generations; }
}  // namespace

TEST(LevelCrossword, AWordlessCrosswordIsGeneratedAgainThenWidened) {
    UseShippedWordList();
    const GeneratorShow counting{.Finished = CountGeneration};
    // Word limits of zero both ways (a damaged level table can hold them): nothing can be placed. Word
    // lengths alone never empty a crossword, as rows take words of their own length when the asked ones
    // are longer.
    const Params hopeless[] = {
        {3, 3, 2, 3, 0, 0, 0, 0}, {9, 5, 4, 6, 0, 0, 1, 1}, {15, 15, 3, 12, 0, 0, 0, 1}};
    for (const Params& p : hopeless) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(Describe(p, seed));
            // A plain run with these settings places nothing.
            Generate(p, seed);
            EXPECT_EQ(TestCrossword().WordCount, 0);
            // Reseeded so the level run starts from the same draws as the plain one.
            TestRandom() = Random(seed);
            Generations = 0;
            // false reports that the asked settings were given up for wider ones.
            EXPECT_FALSE(GenerateLevelCrossword(TestCrossword(), TestList(), TestRandom(), counting));
            EXPECT_GT(TestCrossword().WordCount, 0);
            EXPECT_GE(Generations, 4);  // three with the asked parameters, then widened
            EXPECT_LE(Generations, 6);
            // Widened: minLen 2, maxLen the longer side capped at 12, and no word limits; for 9 x
            // 5 that is 2 to 9.
            const Params widened{p.columns, p.rows, 2,          std::min(12, std::max(p.columns, p.rows)),
                                 -1,        -1,     p.firstRow, p.firstColumn};
            EXPECT_EQ(TestCrossword().MinWordLength, widened.minLen);
            EXPECT_EQ(TestCrossword().MaxWordLength, widened.maxLen);
            CheckCrossword(widened);
        }
    }
}

TEST(LevelCrossword, AnOrdinaryLevelIsGeneratedOnceAsAsked) {
    UseShippedWordList();
    const GeneratorShow counting{.Finished = CountGeneration};
    const Params p{12, 8, 3, 8, -1, -1, 0, 1};
    Generate(p, 9);
    // With the same seed, one level generation must give this plain run's grid and keep the asked
    // lengths.
    const CellGrid plain = TestCrossword().Solution;
    TestRandom() = Random(9);
    Generations = 0;
    EXPECT_TRUE(GenerateLevelCrossword(TestCrossword(), TestList(), TestRandom(), counting));
    EXPECT_EQ(Generations, 1);
    EXPECT_EQ(TestCrossword().Solution.Cells, plain.Cells);
    EXPECT_EQ(TestCrossword().MinWordLength, 3);
    EXPECT_EQ(TestCrossword().MaxWordLength, 8);
}

namespace {

// Compares the grids, the board layers, bonus state, help letters, and the text of each word 1 to
// WordCount.
bool SameCrossword(const PuzzleModel& a, const PuzzleModel& b) {
    if (a.Solution.Cells != b.Solution.Cells || a.Board.Letters.Cells != b.Board.Letters.Cells ||
        a.Board.Holds.Cells != b.Board.Holds.Cells || a.Board.BonusMarks.Cells != b.Board.BonusMarks.Cells ||
        a.WordCount != b.WordCount || a.BonusState != b.BonusState || a.HelpLetters != b.HelpLetters)
        return false;
    for (int i = 1; i <= a.WordCount; ++i)
        if (a.Words[i].Text != b.Words[i].Text) return false;
    return true;
}

// Varies the level with n: 9 to 15 columns, 8 to 15 rows, and all four parities of first row and
// column over n = 0..3. n = 3 gives 12 x 11 with both at 1.
LevelRecord ThreadLevel(int n) {
    LevelRecord level;
    level.GridColumns = 9 + n % 7;
    level.GridRows = 8 + n % 8;
    level.MinWordLength = 3;
    level.MaxWordLength = 9;
    level.MaxAcrossWords = level.MaxDownWords = -1;
    level.FirstAcrossRow = n % 2;
    level.FirstDownColumn = (n / 2) % 2;
    level.BonusWords = 2;
    level.HelpLetters = 3;
    return level;
}

}  // namespace

// A server builds a day's crossword while another thread builds another: each run owns its model and
// generator and only reads the list, so two threads at once give what one thread gives.
TEST(LevelCrossword, TwoThreadsBuildTheSameCrosswordsAsOne) {
    UseShippedWordList();
    const WordListState& list = TestList();
    constexpr int kPerThread = 12;
    // Level n is built as level number n + 1 with seed 1000 + n, so each crossword depends on n
    // alone.
    auto build = [&list](int first, std::vector<PuzzleModel>& out) {
        for (int n = first; n < first + kPerThread; ++n)
            out.push_back(
                LevelCrossword(list, ThreadLevel(n), kTimedGame, n + 1, 1000 + static_cast<uint64_t>(n)));
    };
    // The 24 crosswords built one after another on this thread.
    std::vector<PuzzleModel> alone;
    build(0, alone);
    build(kPerThread, alone);

    std::vector<PuzzleModel> first, second;
    // Builds levels 12 to 23 while this thread builds 0 to 11, both reading the one list.
    std::thread other([&] { build(kPerThread, second); });
    build(0, first);
    other.join();

    ASSERT_EQ(first.size() + second.size(), alone.size());
    // first then second is the order of alone: 0 to 11, then 12 to 23.
    first.insert(first.end(), second.begin(), second.end());
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_GT(alone[i].WordCount, 0) << i;
        EXPECT_TRUE(SameCrossword(first[i], alone[i])) << "crossword " << i;
    }
    // Two different levels must differ, or SameCrossword would pass on anything.
    EXPECT_FALSE(SameCrossword(alone[0], alone[1]));
}

// The built level is ready to play: bonus words marked, help letters shown, the list sorted and full,
// and the maximum score counts the bonus words it started with.
TEST(LevelCrossword, ALevelIsReadyToPlayAndScoresItsMaximum) {
    UseShippedWordList();
    // Level 3's 12 x 11 shape, level number 4, seed 42.
    const PuzzleModel m = LevelCrossword(TestList(), ThreadLevel(3), kTimedGame, 4, 42);
    ASSERT_GT(m.WordCount, 2);
    EXPECT_EQ(m.WordsLeft, m.WordCount);
    EXPECT_EQ(m.BonusState[0], m.BonusWords);
    // 90 per bonus word plus 10 per word: 20 words with 2 bonus words give 380.
    EXPECT_EQ(MaxWordScore(m), 90 * m.BonusWords + 10 * m.WordCount);
    int helpCells = 0;
    int bonusCells = 0;
    for (int r = 0; r < m.GridRows; ++r)
        for (int c = 0; c < m.GridColumns; ++c) {
            // A held cell is a help letter: it shows the solution letter and lies on no bonus
            // word.
            if (m.Board.Holds(c, r) != 0) {
                ++helpCells;
                EXPECT_EQ(m.Board.Letters(c, r), m.Solution(c, r));
                EXPECT_EQ(m.Board.BonusMarks(c, r), 0) << "help letters stay off bonus words";
            }
            if (m.Board.BonusMarks(c, r) != 0) ++bonusCells;
        }
    EXPECT_EQ(helpCells, m.HelpLetters);
    EXPECT_LE(m.HelpLetters, 3);
    EXPECT_EQ(bonusCells > 0, m.BonusWords > 0);
    if (m.BonusWords > 0) {
        EXPECT_GT(m.BonusState[1], 0);
    }
    // Each word is marked in the list, and longer words come first.
    for (int i = 1; i <= m.WordCount; ++i) {
        EXPECT_TRUE(IsSet(m.Words[i].InList));
        if (i > 1) {
            EXPECT_GE(m.Words[i - 1].Text.size(), m.Words[i].Text.size());
        }
    }
}
