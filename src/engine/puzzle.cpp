#include "engine/puzzle.h"

PuzzleModel Puzzle;

// (15 - n) / 2 cells of margin, the half cell of an odd difference dropped: Int((15 - n) / 2 * 23 + 89).
int BoardOriginX() { return ((kMaxGridSize - Puzzle.GridColumns) * kCellSize) / 2 + 89; }
int BoardOriginY() { return ((kMaxGridSize - Puzzle.GridRows) * kCellSize) / 2 + 87; }
int CellX(int column) { return BoardOriginX() + kCellSize * column; }
int CellY(int row) { return BoardOriginY() + kCellSize * row; }
