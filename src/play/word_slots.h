#pragma once
// The board's cells as the player sees them, redrawn from the board layers when a word leaves them.
#include "engine/puzzle.h"

// Redraws into BackBuffer the cells of a slot of length cells from (column, row), across or down; cells
// outside the grid are skipped.
void RedrawSlot(int column, int row, int length, bool down);
// Draws a cell from the layers: its letter while held, else a glowing or an empty cell.
void RedrawBoardCell(int column, int row);
// The tile of a bonus word's empty cell at the glow's current frame; with Reduce Motion on, the fullest
// frame always, so the glow holds still.
int BonusCellTile();
