#pragma once
// A word's letters on the board as the player sees them: the fit rules over the board layers, and the
// cells redrawn when a word leaves.
#include "engine/fit_rules.h"
#include "engine/puzzle.h"

// The cell of a placed word's first letter, from its X, Y.
int PlacedColumn(const WordEntry& word);
int PlacedRow(const WordEntry& word);
// Redraws into BackBuffer the cells of a slot of length cells from (column, row), across or down; cells
// outside the grid are skipped.
void RedrawSlot(int column, int row, int length, bool down);
// Draws a cell from the layers: its letter while held, else a glowing or an empty cell.
void RedrawBoardCell(int column, int row);
