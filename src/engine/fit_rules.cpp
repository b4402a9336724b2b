/*
 * Checks and changes the board layers for one word at a given start cell. The start cell and the
 * word's direction give each letter's column and row. Placing adds one hold per cell, so crossing
 * words can share a letter. Removing drops the hold and clears the letter only when the last hold
 * goes. PutWordIn does no bounds checks, so callers check a slot with WordFitsAt first.
 */
#include "engine/fit_rules.h"

#include "engine/flags.h"

namespace {

int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }
int Code(const WordEntry& word, int k) {
    return static_cast<unsigned char>(word.Text[static_cast<std::size_t>(k)]);
}
int ColumnOf(const WordEntry& word, int column, int k) { return IsSet(word.Vertical) ? column : column + k; }
int RowOf(const WordEntry& word, int row, int k) { return IsSet(word.Vertical) ? row + k : row; }

}  // namespace

bool WordFitsAt(const PuzzleModel& model, const WordEntry& word, int column, int row) {
    const int length = Length(word);
    const bool down = IsSet(word.Vertical);
    const int along = down ? row : column;
    const int limit = down ? model.GridRows : model.GridColumns;
    auto letterAt = [&](int k) {
        return model.Board.Letters(ColumnOf(word, column, k), RowOf(word, row, k));
    };
    // Only the start cell is range-checked here. The length test below keeps the remaining letters
    // inside the grid.
    if (column < 0 || row < 0 || column >= model.GridColumns || row >= model.GridRows) return false;
    // The cell just before the word must be blocked unless the word starts at the grid's edge.
    if (along > 0 && letterAt(-1) != kCellBlocked) return false;
    if (along + length > limit) return false;
    for (int k = 0; k < length; ++k) {
        const int32_t cell = letterAt(k);
        // A cell value of 0 means empty. Any other value must be the same letter code, as for a
        // crossing word.
        if (cell != 0 && cell != Code(word, k)) return false;
    }
    // The short-circuit reads the cell after the word only when that cell lies inside the grid.
    return along + length >= limit || letterAt(length) == kCellBlocked;
}

bool SlotIsBonus(const PuzzleModel& model, const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k)
        if (model.Board.BonusMarks(ColumnOf(word, column, k), RowOf(word, row, k)) == 0) return false;
    return true;
}

bool SlotMatchesSolution(const PuzzleModel& model, const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k)
        if (model.Solution(ColumnOf(word, column, k), RowOf(word, row, k)) != Code(word, k)) return false;
    return true;
}

void PutWordIn(PuzzleModel& model, const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k) {
        const int c = ColumnOf(word, column, k);
        const int r = RowOf(word, row, k);
        model.Board.Letters(c, r) = Code(word, k);
        // A cell crossed by two placed words has 2 holds.
        model.Board.Holds(c, r) += 1;
    }
}

void TakeWordOut(PuzzleModel& model, const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k) {
        const int c = ColumnOf(word, column, k);
        const int r = RowOf(word, row, k);
        if (c < 0 || r < 0 || c >= model.GridColumns || r >= model.GridRows) continue;
        // A shared cell keeps its letter. For example, 2 holds drop to 1 with the letter left in
        // place, and only the last hold empties the cell.
        if (model.Board.Holds(c, r) == 1) model.Board.Letters(c, r) = 0;
        model.Board.Holds(c, r) -= 1;
    }
}
