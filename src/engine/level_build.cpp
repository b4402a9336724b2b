/*
 * Builds a level's crossword in a fixed sequence. GenerateLevelCrossword fills the solution,
 * MarkBonusWords counts bonus words into the board's BonusMarks, PlaceHelpLetters reveals letters
 * only in cells outside bonus words, SortWordList orders the list, and then the counters and the
 * timed bonus pool are set. Every random draw comes from one Random in this order, so the same
 * parameters and seed give the same crossword. For that reason, reordering the steps or adding or
 * removing a random.Next call changes every crossword built from a seed. LevelCrossword runs the
 * whole sequence from a level record.
 */
#include "engine/level_build.h"

#include <string>
#include <utility>

#include "engine/flags.h"
#include "engine/levels.h"
#include "engine/random.h"

namespace {

// Only lowercase 'a'..'z' counts as a letter. A cell outside the grid reads as empty, which lets
// the start checks below look one cell past an edge.
bool HoldsLetter(const PuzzleModel& model, int column, int row) {
    if (column < 0 || row < 0 || column >= model.GridColumns || row >= model.GridRows) return false;
    const int32_t cell = model.Solution(column, row);
    return cell >= 'a' && cell <= 'z';
}

// The timed game's bonus pool grows with the bonus words and the level.
void FillBonusPool(PuzzleModel& model) {
    // The tiers add up. For example, 3 bonus words at level 10 give (3-2)*30000+500 = 30500, then
    // +20000+1500 = 52000, then +12000+2000 = 66000.
    const int32_t u = model.BonusWords;
    const int32_t level = model.Level;
    if (u >= 3) model.BonusState[1] = (u - 2) * 30000 + 50 * level;
    if (u >= 2) model.BonusState[1] += 20000 + 150 * level;
    if (u >= 1) model.BonusState[1] += 12000 + 200 * level;
}

}  // namespace

void StartLevel(PuzzleModel& model) {
    // Records the level's bonus-word count before the build; BuildLevelCrossword sets it again
    // after marking, because marking can lower BonusWords.
    model.BonusState[0] = model.BonusWords;
    model.LevelScore = 0;
    model.LastPlacedWord = 0;
    model.WordsLeft = 0;
    model.Dragging = kFalse;
}

int32_t MarkBonusWords(PuzzleModel& model, Random& random) {
    if (model.BonusWords == 0 || model.WordCount == 0) {
        model.BonusWords = 0;
        return 0;
    }
    // The chance that a candidate start is taken on one visit: 3 bonus words among 30 words gives
    // 0.1. Up to six passes scan the grid in row order, so fewer words than asked may end up
    // marked.
    const double share = static_cast<double>(model.BonusWords) / model.WordCount;
    int marked = 0;
    auto& marks = model.Board.BonusMarks;
    auto holds = [&model](int c, int r) { return HoldsLetter(model, c, r); };
    for (int pass = 0; pass < 6 && marked < model.BonusWords; ++pass) {
        for (int r = 0; r < model.GridRows && marked < model.BonusWords; ++r) {
            for (int c = 0; c < model.GridColumns && marked < model.BonusWords; ++c) {
                // A mark of 2 means the cell already lies in both an across and a down bonus word,
                // so no word may start there.
                if (marks(c, r) >= 2) continue;
                int dc = 0;
                int dr = 0;
                const bool acrossStart = holds(c, r) && holds(c + 1, r) && (c == 0 || !holds(c - 1, r)) &&
                                         c < model.GridColumns - 1;
                // An across start wins over a down start at the same cell. If the across word's
                // second cell is already marked, the cell is passed over without trying down.
                if (acrossStart) {
                    if (marks(c + 1, r) == 0) dc = 1;
                } else if (holds(c, r) && holds(c, r + 1) && (r == 0 || !holds(c, r - 1)) &&
                           r < model.GridRows - 1) {
                    if (marks(c, r + 1) == 0) dr = 1;
                }
                // The draw comes first in this test, so one number is used for every cell reaching
                // this line, even cells that start no word. This keeps the sequence of draws fixed
                // for a given grid.
                if (!(share > random.Next()) || (dc == 0 && dr == 0)) continue;
                // Walks from the start until the first non-letter, adding 1 to each cell; a cell
                // where two bonus words cross reaches 2.
                for (int cc = c, rr = r; holds(cc, rr); cc += dc, rr += dr) marks(cc, rr) += 1;
                ++marked;
            }
        }
    }
    // BonusWords becomes the count actually marked, which is at most the count asked for.
    model.BonusWords = marked;
    return marked;
}

void PlaceHelpLetters(PuzzleModel& model, Random& random) {
    if (model.HelpLetters == 0 || model.LetterCells == 0) {
        model.HelpLetters = 0;
        return;
    }
    // Multiplied by 3 because only crossing cells qualify: 5 help letters in 60 letter cells give
    // 0.25.
    const double share = static_cast<double>(model.HelpLetters) / model.LetterCells * 3;
    int placed = 0;
    auto holds = [&model](int c, int r) { return HoldsLetter(model, c, r); };
    for (int pass = 0; pass < 6 && placed < model.HelpLetters; ++pass) {
        for (int r = 0; r < model.GridRows && placed < model.HelpLetters; ++r) {
            for (int c = 0; c < model.GridColumns && placed < model.HelpLetters; ++c) {
                // Skips non-letters, cells of bonus words and cells whose letter is already shown.
                if (!holds(c, r) || model.Board.BonusMarks(c, r) != 0 || model.Board.Holds(c, r) != 0)
                    continue;
                // A crossing cell has a letter beside it both across and down. In column 0 it
                // looks right instead of left, and in row 0 it looks down instead of up. The draw
                // is taken before this test.
                const bool crossing = holds(c == 0 ? c + 1 : c - 1, r) && holds(c, r == 0 ? r + 1 : r - 1);
                if (!(share > random.Next()) || !crossing) continue;
                model.Board.Letters(c, r) = model.Solution(c, r);
                model.Board.Holds(c, r) = 1;
                ++placed;
            }
        }
    }
    model.HelpLetters = placed;
}

void SortWordList(PuzzleModel& model) {
    // Longer words come first, and ties go by std::string comparison: "stone", "ant", "bee".
    auto before = [](const std::string& a, const std::string& b) {
        return a.size() > b.size() || (a.size() == b.size() && a < b);
    };
    auto word = [&model](int i) -> std::string& { return model.Words[static_cast<std::size_t>(i)].Text; };
    // An insertion sort over Words[1..WordCount], with index 0 unused. Only Text moves, so a
    // Word's other fields stay at their index.
    for (int i = 2; i <= model.WordCount; ++i) {
        std::string text = std::move(word(i));
        int j = i - 1;
        for (; j >= 1 && before(text, word(j)); --j) word(j + 1) = std::move(word(j));
        word(j + 1) = std::move(text);
    }
    // Every word starts in the list, so LevelSolved stays false until the list is emptied.
    for (int i = 1; i <= model.WordCount; ++i) model.Words[static_cast<std::size_t>(i)].InList = kTrue;
}

int32_t BuildLevelCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                            const GeneratorShow& show) {
    GenerateLevelCrossword(model, list, random, show);
    const int32_t marked = MarkBonusWords(model, random);
    PlaceHelpLetters(model, random);
    SortWordList(model);
    // BonusState[0] is reset here because MarkBonusWords may have lowered BonusWords below the
    // count StartLevel recorded.
    model.WordsLeft = model.WordCount;
    model.BonusState[0] = model.BonusWords;
    // The pool is filled after marking, so it is based on the words actually marked.
    FillBonusPool(model);
    return marked;
}

PuzzleModel LevelCrossword(const WordListState& list, const LevelRecord& parameters, int32_t gameType,
                           int32_t level, uint64_t seed) {
    PuzzleModel model;
    model.GameType = gameType;
    model.Level = level;
    UseLevelParameters(model, parameters);
    StartLevel(model);
    Random random(seed);
    BuildLevelCrossword(model, list, random);
    return model;
}
