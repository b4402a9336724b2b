#include "play/board_geometry.h"

#include "session/game_session.h"

// (15 - n) / 2 cells of margin, the half cell of an odd difference dropped: Int((15 - n) / 2 * 23 + 89).
int BoardOriginX(const PuzzleModel& model) {
    return ((kMaxGridSize - model.GridColumns) * kCellSize) / 2 + 89;
}
int BoardOriginY(const PuzzleModel& model) { return ((kMaxGridSize - model.GridRows) * kCellSize) / 2 + 87; }
int CellX(const PuzzleModel& model, int column) { return BoardOriginX(model) + kCellSize * column; }
int CellY(const PuzzleModel& model, int row) { return BoardOriginY(model) + kCellSize * row; }

int BoardOriginX() { return BoardOriginX(Puzzle); }
int BoardOriginY() { return BoardOriginY(Puzzle); }
int CellX(int column) { return CellX(Puzzle, column); }
int CellY(int row) { return CellY(Puzzle, row); }

namespace {

bool Near(int cell, int corner) { return cell - kSnapTolerance < corner && corner < cell + kSnapTolerance; }

// The first of count cells (from first, pitch apart) near corner, and how many in a row are.
void NearRun(int first, int count, int corner, int& from, int& run) {
    from = 0;
    run = 0;
    for (int k = 0; k < count; ++k) {
        if (!Near(first + kCellSize * k, corner)) continue;
        if (run == 0) from = k;
        ++run;
    }
}

}  // namespace

CellBlock CellsNear(const PuzzleModel& model, int x, int y) {
    CellBlock block;
    NearRun(BoardOriginX(model), model.GridColumns, x, block.column, block.columns);
    NearRun(BoardOriginY(model), model.GridRows, y, block.row, block.rows);
    return block;
}
