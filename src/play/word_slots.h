#pragma once
// A word's letters on the board as the player sees them: the fit rules over the board layers, and the
// cells redrawn when a word leaves.
#include "engine/fit_rules.h"
#include "engine/puzzle.h"

// The cell of a placed word's first letter, from its X, Y.
int PlacedColumn(const WordEntry& word);
int PlacedRow(const WordEntry& word);
// Takes a placed word out of the board layers (its X, Y give the first cell) and redraws its cells into
// BackBuffer.
void TakeWordOffBoard(const WordEntry& word);
// Draws a cell from the layers: its letter while held, else a glowing or an empty cell.
void RedrawBoardCell(int column, int row);
