#pragma once
// A word's letters on the board layers: whether it fits a slot, putting it in, taking it off.
#include "engine/flags.h"
#include "engine/puzzle.h"

// Across or down from cell (column, row): closed before and after by a blocked cell or the grid's edge,
// inside the grid, every cell empty or holding the same letter.
bool WordFitsAt(const WordEntry& word, int column, int row);
// Every cell of the slot glows (a running bonus word).
bool SlotIsBonus(const WordEntry& word, int column, int row);
// Every letter equals the solution's.
bool SlotMatchesSolution(const WordEntry& word, int column, int row);
// Writes the letters and adds one hold per cell.
void PutWordIn(const WordEntry& word, int column, int row);
// Takes one hold off each cell of a placed word (its X, Y give the first cell); a letter nothing holds any
// more leaves its cell, and the cells are redrawn into BackBuffer.
void TakeWordOffBoard(const WordEntry& word);
// Draws a cell from the layers: its letter while held, else a glowing or an empty cell.
void RedrawBoardCell(int column, int row);
