// The word moves by the rules alone, on a small crossword in cells: no window, no pointer.
#include "engine/word_move_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flags.h"
#include "engine/level_end.h"

namespace {

// c a t     "cat" across, "cow" down through its c, "dog" across at the bottom; row 3 is blocked.
// o # #
// w # #
// # # #
// d o g
const std::vector<std::string> kSolution = {"cat", "o##", "w##", "###", "dog"};

// Builds the crossword straight from kSolution. Solution cells hold a letter or kCellBlocked, but
// only the blocked cells are copied to the board, so every letter cell starts at 0 and shows as
// '.'. The three words start in the list, and the score and level score both start at 100. With
// cowIsBonus, cow's slot gets bonus marks and BonusWords is set to 1.
PuzzleModel SmallCrossword(bool cowIsBonus) {
    PuzzleModel m;
    m.GridColumns = 3;
    m.GridRows = 5;
    for (int r = 0; r < m.GridRows; ++r)
        for (int c = 0; c < m.GridColumns; ++c) {
            const char cell = kSolution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Solution and the board accessors take the column first, then the row.
            m.Solution(c, r) = cell == '#' ? kCellBlocked : cell;
            if (cell == '#') m.Board.Letters(c, r) = kCellBlocked;
        }
    for (const char* text : {"cat", "cow", "dog"}) {
        // WordCount is increased before it is used as an index, so cat, cow and dog take indices
        // 1, 2 and 3. This is why the cases pick up words 1 to 3, and why PickUp(4) names no word.
        WordEntry& word = m.Words[static_cast<std::size_t>(++m.WordCount)];
        word.Text = text;
        word.InList = kTrue;
    }
    // WordsLeft starts at 3 and falls by one each time a list word reaches the board; the expected
    // strings read "2 left" after one placement.
    m.WordsLeft = m.WordCount;
    m.Score = m.LevelScore = 100;
    if (cowIsBonus) {
        // The bonus marks cover column 0, rows 0 to 2, which are the three cells of "cow" down.
        // Only the mark at row 1 is checked after each bonus case.
        for (int r = 0; r < 3; ++r) m.Board.BonusMarks(0, r) = 1;
        m.BonusWords = 1;
    }
    return m;
}

// The board as the player sees it: '.' empty, '#' blocked, else the letter shown.
std::vector<std::string> Rows(const PuzzleModel& m) {
    // Walks the board row by row and column by column, so each string is one row read left to
    // right, the same shape as kSolution.
    std::vector<std::string> rows;
    for (int r = 0; r < m.GridRows; ++r) {
        std::string row;
        for (int c = 0; c < m.GridColumns; ++c) {
            const int32_t cell = m.Board.Letters(c, r);
            // 0 is tested first, so an empty cell is never cast to a character; any other value
            // that is not blocked is shown as the letter it holds.
            row += cell == 0 ? '.' : cell == kCellBlocked ? '#' : static_cast<char>(cell);
        }
        rows.push_back(row);
    }
    return rows;
}

// The board exactly as SmallCrossword leaves it. Any case whose moves end with nothing on the
// board expects these rows.
const std::vector<std::string> kEmpty = {"...", ".##", ".##", "###", "..."};
// Places cat across at the top-left corner, which takes the score from 100 to 110 and leaves 2
// words. Many cases start from this state with Then.
const std::vector<WordMove> kPlaceCat = {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 0),
                                         WordMove::Drop()};

// Takes first by value, so the shared prefix such as kPlaceCat is never changed; the moves under
// test are appended to the copy.
std::vector<WordMove> Then(std::vector<WordMove> first, const std::vector<WordMove>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The counters and the checked word's place, in one line: "score 110, 2 left, carried cat, in the list
// across, bonus 0".
std::string State(const PuzzleModel& m, int index) {
    // The level score is named only when it differs from the score, so each expected string also
    // asserts that the two moved together. A carried index of 0 prints as "none".
    const WordEntry& word = m.Words[static_cast<std::size_t>(index)];
    const int carried = CarriedWord(m);
    return "score " + std::to_string(m.Score) + (m.LevelScore == m.Score ? "" : " (level differs)") + ", " +
           std::to_string(m.WordsLeft) + " left, carried " +
           (carried ? m.Words[static_cast<std::size_t>(carried)].Text : "none") + ", " + word.Text +
           (IsSet(word.InList) ? " in the list" : " on the board") +
           (IsSet(word.Vertical) ? " down" : " across") + ", bonus " + std::to_string(m.BonusWords);
}

// One scenario: the moves are applied in order to a fresh SmallCrossword, and then the last
// result, the whole board and one word's state are compared.
struct MoveCase {
    const char* name;
    bool cowIsBonus;
    std::vector<WordMove> moves;
    bool applied;      // by the last move
    DropOutcome drop;  // of a last Drop
    std::vector<std::string> rows;
    int word;  // the word State() describes
    std::string state;
};

TEST(WordMoveRules, EveryMoveKindAndOutcomeInCells) {
    const std::vector<std::string> catPlaced = {"cat", ".##", ".##", "###", "..."};
    const std::vector<std::string> cowPlaced = {"c..", "o##", "w##", "###", "..."};
    const std::vector<WordMove> cowDown = {WordMove::PickUp(2, true), WordMove::MoveToCell(0, 0),
                                           WordMove::Drop()};
    // The loop compares the drop outcome only after an applied final Drop, so cases ending in
    // PickUp, SendBack or PutBack, or in an unapplied Drop, give this value without it being
    // examined.
    const DropOutcome none = DropOutcome::OffGrid;
    // Worked figures from the expectations. Moving a placed cat to dog's row costs 10 (110 to
    // 100), and WordsLeft stays 2. Sending it back costs 20 (110 to 90), and WordsLeft returns to
    // 3. The bonus cow gains 100 (100 to 200). Cow first placed across in row 4 (+10) and then
    // moved into the bonus slot (+100, then −10) also ends at 200. Cat dropped at (0,1) finds no
    // slot, because the cells to its right in row 1 are blocked.
    const MoveCase cases[] = {
        {"a list word placed across gains 10", false, kPlaceCat, true, DropOutcome::Placed, catPlaced, 1,
         "score 110, 2 left, carried none, cat on the board across, bonus 0"},
        {"a list word picked up turned comes down", false, cowDown, true, DropOutcome::Placed, cowPlaced, 2,
         "score 110, 2 left, carried none, cow on the board down, bonus 0"},
        {"a turn keeps its letter's cell",
         false,
         {WordMove::PickUp(2, false), WordMove::MoveToCell(0, 0), WordMove::Turn(0), WordMove::Drop()},
         true,
         DropOutcome::Placed,
         cowPlaced,
         2,
         "score 110, 2 left, carried none, cow on the board down, bonus 0"},
        {"no slot at the cell: the word stays carried",
         false,
         {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 1), WordMove::Drop()},
         true,
         DropOutcome::NoFit,
         kEmpty,
         1,
         "score 100, 3 left, carried cat, cat in the list across, bonus 0"},
        {"off the grid a list word goes back free",
         false,
         {WordMove::PickUp(1, false), WordMove::Drop()},
         true,
         DropOutcome::OffGrid,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"a board word moved to another slot costs 10",
         false,
         Then(kPlaceCat, {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 4), WordMove::Drop()}),
         true,
         DropOutcome::Placed,
         {"...", ".##", ".##", "###", "cat"},
         1,
         "score 100, 2 left, carried none, cat on the board across, bonus 0"},
        {"a board word sent back to the list costs 20", false,
         Then(kPlaceCat, {WordMove::PickUp(1, false), WordMove::SendBack()}), true, none, kEmpty, 1,
         "score 90, 3 left, carried none, cat in the list across, bonus 0"},
        {"a list word sent back is free",
         false,
         {WordMove::PickUp(1, false), WordMove::SendBack()},
         true,
         none,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"a bonus slot refuses a wrong word and spends its try",
         true,
         {WordMove::PickUp(1, true), WordMove::MoveToCell(0, 0), WordMove::Drop()},
         true,
         DropOutcome::BonusRefused,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"a bonus slot takes its word for 100", true, cowDown, true, DropOutcome::Placed, cowPlaced, 2,
         "score 200, 2 left, carried none, cow on the board down, bonus 0"},
        {"nothing is picked up while a word is carried",
         false,
         {WordMove::PickUp(1, false), WordMove::PickUp(2, false)},
         false,
         none,
         kEmpty,
         2,
         "score 100, 3 left, carried cat, cow in the list across, bonus 0"},
        {"no such word",
         false,
         {WordMove::PickUp(4, false)},
         false,
         none,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"a drop with nothing carried",
         false,
         {WordMove::Drop()},
         false,
         none,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"a board word put down in its own slot is free", false,
         Then(kPlaceCat, {WordMove::PickUp(1, false), WordMove::Drop()}), true, DropOutcome::Placed,
         catPlaced, 1, "score 110, 2 left, carried none, cat on the board across, bonus 0"},
        {"a board word turned at its own corner pays for the crossing slot",
         false,
         Then(kPlaceCat, {WordMove::PickUp(1, true), WordMove::Drop()}),
         true,
         DropOutcome::Placed,
         {"c..", "a##", "t##", "###", "..."},
         1,
         "score 100, 2 left, carried none, cat on the board down, bonus 0"},
        {"a board word dropped off the grid goes back to the list for 20", false,
         Then(kPlaceCat, {WordMove::PickUp(1, false), WordMove::DropNear({5, 0, 2, 2})}), true,
         DropOutcome::OffGrid, kEmpty, 1, "score 90, 3 left, carried none, cat in the list across, bonus 0"},
        {"a board word moved into a bonus slot gains 100 and pays 10",
         true,
         {WordMove::PickUp(2, false), WordMove::MoveToCell(0, 4), WordMove::Drop(), WordMove::PickUp(2, true),
          WordMove::MoveToCell(0, 0), WordMove::Drop()},
         true,
         DropOutcome::Placed,
         cowPlaced,
         2,
         "score 200, 2 left, carried none, cow on the board down, bonus 0"},
        // A drop near a corner tries its block column by column, row by row, within the grid.
        {"the first fitting cell of the block takes the word",
         false,
         {WordMove::PickUp(3, false), WordMove::DropNear({0, 3, 1, 2})},
         true,
         DropOutcome::Placed,
         {"...", ".##", ".##", "###", "dog"},
         3,
         "score 110, 2 left, carried none, dog on the board across, bonus 0"},
        {"a block over the grid with no slot: the word stays carried",
         false,
         {WordMove::PickUp(3, false), WordMove::DropNear({1, 1, 2, 2})},
         true,
         DropOutcome::NoFit,
         kEmpty,
         3,
         "score 100, 3 left, carried dog, dog in the list across, bonus 0"},
        {"a block partly outside the grid tries only its cells inside",
         false,
         {WordMove::PickUp(1, false), WordMove::DropNear({-1, -1, 2, 2})},
         true,
         DropOutcome::Placed,
         catPlaced,
         1,
         "score 110, 2 left, carried none, cat on the board across, bonus 0"},
        {"a list word carried to no cell drops off the grid",
         false,
         {WordMove::PickUp(1, false), WordMove::Turn(1), WordMove::Drop()},
         true,
         DropOutcome::OffGrid,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        // Put back (the game closing while a word is carried): exactly as it was picked, free.
        {"put back: a list word to the list",
         false,
         {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 0), WordMove::PutBack()},
         true,
         none,
         kEmpty,
         1,
         "score 100, 3 left, carried none, cat in the list across, bonus 0"},
        {"put back: a board word across into its slot", false,
         Then(kPlaceCat, {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 4), WordMove::PutBack()}), true,
         none, catPlaced, 1, "score 110, 2 left, carried none, cat on the board across, bonus 0"},
        {"put back: a board word picked up turned goes back across", false,
         Then(kPlaceCat, {WordMove::PickUp(1, true), WordMove::PutBack()}), true, none, catPlaced, 1,
         "score 110, 2 left, carried none, cat on the board across, bonus 0"},
        {"put back: a turned bonus word goes back down into its slot", true,
         Then(cowDown, {WordMove::PickUp(2, true), WordMove::PutBack()}), true, none, cowPlaced, 2,
         "score 200, 2 left, carried none, cow on the board down, bonus 0"},
    };
    // Every case gets its own model and WordCarry, so no carried word or score leaks between
    // cases. Each move's result overwrites last, so only the final move's result is checked.
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleModel m = SmallCrossword(c.cowIsBonus);
        WordCarry carry;
        WordMoveResult last;
        for (const WordMove& move : c.moves) last = ApplyWordMove(m, carry, move);
        EXPECT_EQ(last.applied, c.applied);
        // A drop outcome exists only for a Drop that was applied. The "drop with nothing carried"
        // case is an unapplied Drop and skips this check.
        if (c.moves.back().kind == WordMoveKind::Drop && c.applied) {
            EXPECT_EQ(last.drop.outcome, c.drop);
        }
        EXPECT_EQ(Rows(m), c.rows);
        EXPECT_EQ(State(m, c.word), c.state);
        // The row 1 bonus mark is 0 after every bonus case: after the slot took cow, after it
        // refused cat, and after a turned bonus word was put back. Every bonus string also ends
        // with "bonus 0".
        if (c.cowIsBonus) {
            EXPECT_EQ(m.Board.BonusMarks(0, 1), 0) << "the try is spent";
        }
    }
}

}  // namespace

namespace {

// Placing the last word of the list solves the level; until then it is not.
TEST(WordMoveRules, TheLastWordPlacedSolvesTheLevel) {
    // The words are placed in order cat, cow, dog. Cow is picked up turned and dropped at (0,0),
    // so it goes down through cat's 'c'. Dog is dropped at (0,4).
    PuzzleModel m = SmallCrossword(false);
    WordCarry carry;
    const WordMove moves[][3] = {
        {WordMove::PickUp(1, false), WordMove::MoveToCell(0, 0), WordMove::Drop()},
        {WordMove::PickUp(2, true), WordMove::MoveToCell(0, 0), WordMove::Drop()},
        {WordMove::PickUp(3, false), WordMove::MoveToCell(0, 4), WordMove::Drop()},
    };
    // LevelSolved is checked before each word is placed, so the level must stay unsolved after cat
    // and after cow, and only the final word solves it.
    for (const auto& word : moves) {
        EXPECT_FALSE(LevelSolved(m));
        for (const WordMove& move : word) ApplyWordMove(m, carry, move);
    }
    // After the three words, the board equals kSolution row for row, blocked rows included.
    EXPECT_EQ(Rows(m), kSolution);
    EXPECT_EQ(m.WordsLeft, 0);
    EXPECT_TRUE(LevelSolved(m));
}

}  // namespace
