#include "engine/puzzle.h"

// (15 - n) / 2 cells of margin, the half cell of an odd difference dropped: Int((15 - n) / 2 * 23 + 89).
int BoardOriginX(const PuzzleModel& model) {
    return ((kMaxGridSize - model.GridColumns) * kCellSize) / 2 + 89;
}
int BoardOriginY(const PuzzleModel& model) { return ((kMaxGridSize - model.GridRows) * kCellSize) / 2 + 87; }
int CellX(const PuzzleModel& model, int column) { return BoardOriginX(model) + kCellSize * column; }
int CellY(const PuzzleModel& model, int row) { return BoardOriginY(model) + kCellSize * row; }
