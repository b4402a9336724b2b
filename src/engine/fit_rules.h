#pragma once
// A word's letters in the board layers: whether it fits a slot, putting it in, taking it out. No pixels:
// the pointer moves, a keyboard move and a continued game all decide and change the board through these.
#include "engine/puzzle.h"

// Across or down from cell (column, row): closed before and after by a blocked cell or the grid's edge,
// inside the grid, every cell empty or holding the same letter.
bool WordFitsAt(const PuzzleModel& model, const WordEntry& word, int column, int row);
// Every cell of the slot glows (a running bonus word).
bool SlotIsBonus(const PuzzleModel& model, const WordEntry& word, int column, int row);
// Every letter equals the solution's.
bool SlotMatchesSolution(const PuzzleModel& model, const WordEntry& word, int column, int row);
// Writes the letters and adds one hold per cell.
void PutWordIn(PuzzleModel& model, const WordEntry& word, int column, int row);
// Takes one hold off each cell of the word placed from (column, row); a letter nothing holds any more
// leaves its cell. Cells outside the grid are skipped.
void TakeWordOut(PuzzleModel& model, const WordEntry& word, int column, int row);
