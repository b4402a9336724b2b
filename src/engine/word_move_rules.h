#pragma once
// Word moves as data. The pointer and the keys both describe what the player does with a word as a
// WordMove; ApplyWordMove decides and applies it to the puzzle model (letters, list, counts, scores,
// bonus tries) with no pointer positions, and the play screen then shows what it returns.
#include <cstdint>

#include "engine/puzzle.h"

// A drop takes the first cell whose corner lies strictly within this many pixels of the word's corner.
constexpr int kSnapTolerance = 20;
// A board word flown back to the list costs this.
constexpr int32_t kReturnCharge = 20;

// Where the carried word was when it was picked up.
struct WordCarry {
    int32_t PickX = 0;
    int32_t PickY = 0;
    bool FromBoard = false;  // it left the board, from the slot below
    bool WasDown = false;
    int Column = 0;
    int Row = 0;
};

enum class WordMoveKind {
    PickUp,      // the word leaves the list or the board and is carried, across or turned
    Turn,        // the carried word turns about one of its letters
    MoveToCell,  // the carried word's first letter goes to a grid cell, the whole word kept on the grid
    Drop,        // the carried word is put down where it lies: placed, refused, or flown back
    SendBack,    // the carried word goes back where it came from
    PutBack,     // the carried word goes back exactly as it was picked, free: into its slot, or the list
};

struct WordMove {
    WordMoveKind kind = WordMoveKind::Drop;
    int word = 0;         // PickUp: the word's index
    bool turned = false;  // PickUp: a list word comes down, a board word turns
    int letter = 0;       // Turn: the letter that keeps its cell (0 is the first)
    int column = 0;       // MoveToCell
    int row = 0;

    static WordMove PickUp(int word, bool turned) { return {WordMoveKind::PickUp, word, turned}; }
    static WordMove Turn(int letter) { return {WordMoveKind::Turn, 0, false, letter}; }
    static WordMove MoveToCell(int column, int row) {
        return {WordMoveKind::MoveToCell, 0, false, 0, column, row};
    }
    static WordMove Drop() { return {WordMoveKind::Drop}; }
    static WordMove SendBack() { return {WordMoveKind::SendBack}; }
    static WordMove PutBack() { return {WordMoveKind::PutBack}; }
};

enum class DropOutcome {
    Placed,        // the word goes into the slot
    NoFit,         // over the grid, but no slot near the corner takes it
    BonusRefused,  // the first slot is a running bonus word and the word is not its solution
    OffGrid,       // nowhere near the grid: the word flies back
};

struct DropDecision {
    DropOutcome outcome = DropOutcome::OffGrid;
    int column = 0;
    int row = 0;
    bool bonusSlot = false;  // the slot glows: the try is spent whatever the word
    bool vertical = false;   // the slot runs down
};

// What a move did, for the play screen to show.
struct WordMoveResult {
    bool applied = false;    // false: no word to move (nothing carried, or nothing to pick up)
    int word = 0;            // the moved word's index
    bool fromList = false;   // the word was in the list before the move
    bool leftBoard = false;  // PickUp: it was on the board, in the slot below
    bool wasDown = false;
    int column = 0;
    int row = 0;
    DropDecision drop;  // Drop: the decision taken
};

// The carried word's index, 0 when none.
int CarriedWord(const PuzzleModel& model);

// Column by column, row by row, the first cell whose corner lies strictly within kSnapTolerance pixels of
// the word's corner (X, Y) and where the word fits. Changes nothing.
DropDecision DecideDrop(const PuzzleModel& model, const WordEntry& word);
// Column by column, row by row, the first cell where the word fits as it is turned; false when none.
bool FirstFittingCell(const PuzzleModel& model, const WordEntry& word, int& column, int& row);

// The cell of a placed word's first letter, from its X, Y.
int PlacedColumn(const PuzzleModel& model, const WordEntry& word);
int PlacedRow(const PuzzleModel& model, const WordEntry& word);

WordMoveResult ApplyWordMove(PuzzleModel& model, WordCarry& carry, const WordMove& move);
