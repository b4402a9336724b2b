#include "play/keyboard_word_moves.h"

#include <algorithm>

#include "engine/fit_rules.h"
#include "engine/puzzle.h"
#include "platform/key_codes.h"
#include "play/word_moves.h"

namespace {

// A key-carried word is held by its first letter, so a turn keeps that letter in its cell.
constexpr int kFirstLetterGrab = 11;

WordEntry& Word(int index) { return Puzzle.Words[static_cast<std::size_t>(index)]; }

int Cells(int pixels) { return pixels / kCellSize; }

// The carried word's corner into the grid cell (column, row), clamped so that all of it lies on the grid.
void LayOnGrid(int column, int row) {
    const WordEntry& word = Word(CarriedWord());
    const int lastColumn = std::max(0, Puzzle.GridColumns - Cells(word.Width));
    const int lastRow = std::max(0, Puzzle.GridRows - Cells(word.Height));
    MoveCarriedWordTo(CellX(std::clamp(column, 0, lastColumn)), CellY(std::clamp(row, 0, lastRow)));
}

int ColumnOf(const WordEntry& word) { return (word.X - CellX(0)) / kCellSize; }
int RowOf(const WordEntry& word) { return (word.Y - CellY(0)) / kCellSize; }

bool OnGridCell(const WordEntry& word) {
    return word.X >= CellX(0) && word.Y >= CellY(0) && (word.X - CellX(0)) % kCellSize == 0 &&
           (word.Y - CellY(0)) % kCellSize == 0;
}

}  // namespace

void KeyPickUpWord(int index, bool turned) {
    WordEntry& word = Word(index);
    const float x = static_cast<float>(word.X + kFirstLetterGrab);
    const float y = static_cast<float>(word.Y + kFirstLetterGrab);
    PickUpWord(index, turned ? platform::kMouseRight : platform::kMouseLeft, x, y);
    // No release follows a key: the next click (or Enter) puts the word down.
    WordMoves.DropArmed = kTrue;
    word.GrabX = kFirstLetterGrab;
    word.GrabY = kFirstLetterGrab;
    for (int c = 0; c < Puzzle.GridColumns; ++c) {
        for (int r = 0; r < Puzzle.GridRows; ++r) {
            if (!WordFitsAt(word, c, r)) continue;
            LayOnGrid(c, r);
            return;
        }
    }
    LayOnGrid((Puzzle.GridColumns - Cells(word.Width)) / 2, (Puzzle.GridRows - Cells(word.Height)) / 2);
}

void KeyMoveCarriedWord(int columns, int rows) {
    const int index = CarriedWord();
    if (index == 0) return;
    const WordEntry& word = Word(index);
    // A word the pointer left between cells comes back onto the grid first.
    if (!OnGridCell(word)) {
        LayOnGrid(ColumnOf(word), RowOf(word));
        return;
    }
    LayOnGrid(ColumnOf(word) + columns, RowOf(word) + rows);
}

void KeyTurnCarriedWord() {
    const int index = CarriedWord();
    if (index == 0) return;
    WordEntry& word = Word(index);
    word.GrabX = kFirstLetterGrab;
    word.GrabY = kFirstLetterGrab;
    TurnCarriedWord(static_cast<float>(word.X + kFirstLetterGrab),
                    static_cast<float>(word.Y + kFirstLetterGrab));
    LayOnGrid(ColumnOf(word), RowOf(word));
}

void KeyDropCarriedWord() {
    const int index = CarriedWord();
    if (index != 0) PutDownCarriedWord(index);
}
