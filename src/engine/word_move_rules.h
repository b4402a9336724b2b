#pragma once
// Word moves as data. The pointer and the keys both describe what the player does with a word as a
// WordMove; ApplyWordMove decides and applies it to the puzzle model (letters, list, counts, scores,
// bonus tries) with no pointer positions, and the play screen then shows what it returns.
#include <cstdint>

#include "engine/puzzle.h"

// A board word flown back to the list costs this.
constexpr int32_t kReturnCharge = 20;

// Where the carried word was when it was picked up.
struct WordCarry {
    bool FromBoard = false;  // it left the board, from the slot below
    bool WasDown = false;
    int Column = 0;
    int Row = 0;
};

// The cells a drop tries, column by column, row by row: columns x rows from (column, row). Cells outside
// the grid are skipped; a block with none inside lies off the grid.
struct CellBlock {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};

enum class WordMoveKind {
    PickUp,      // the word leaves the list or the board and is carried, across or turned
    Turn,        // the carried word turns about one of its letters
    MoveToCell,  // the carried word's first letter goes to a grid cell, the whole word kept on the grid
    Drop,        // the carried word is put down at its cell, or the first fitting cell of a block: placed,
                 // refused, or flown back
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
    bool atOwnCell = true;  // Drop: at the word's cell (none: off the grid), else the first of near
    CellBlock near;

    static WordMove Of(WordMoveKind kind) {
        WordMove move;
        move.kind = kind;
        return move;
    }
    static WordMove PickUp(int word, bool turned) {
        WordMove move = Of(WordMoveKind::PickUp);
        move.word = word;
        move.turned = turned;
        return move;
    }
    static WordMove Turn(int letter) {
        WordMove move = Of(WordMoveKind::Turn);
        move.letter = letter;
        return move;
    }
    static WordMove MoveToCell(int column, int row) {
        WordMove move = Of(WordMoveKind::MoveToCell);
        move.column = column;
        move.row = row;
        return move;
    }
    static WordMove Drop() { return Of(WordMoveKind::Drop); }
    static WordMove DropNear(const CellBlock& near) {
        WordMove move = Of(WordMoveKind::Drop);
        move.atOwnCell = false;
        move.near = near;
        return move;
    }
    static WordMove SendBack() { return Of(WordMoveKind::SendBack); }
    static WordMove PutBack() { return Of(WordMoveKind::PutBack); }
};

enum class DropOutcome {
    Placed,        // the word goes into the slot
    NoFit,         // over the grid, but no slot of the cells tried takes it
    BonusRefused,  // the first slot is a running bonus word and the word is not its solution
    OffGrid,       // no cell of the grid tried: the word flies back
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

// Column by column, row by row, the first cell of the block (within the grid) where the word fits as it
// is turned. Changes nothing.
DropDecision DecideDrop(const PuzzleModel& model, const WordEntry& word, const CellBlock& near);
// Column by column, row by row, the first cell where the word fits as it is turned; false when none.
bool FirstFittingCell(const PuzzleModel& model, const WordEntry& word, int& column, int& row);

WordMoveResult ApplyWordMove(PuzzleModel& model, WordCarry& carry, const WordMove& move);
