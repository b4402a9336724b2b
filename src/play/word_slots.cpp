/*
 * Redraws board cells into BackBuffer from the board layers: a held letter first, then a bonus
 * glow, else an empty tile. RedrawSlot walks a slot's cells across or down and skips those outside
 * the grid.
 */
#include "play/word_slots.h"

#include "engine/game_math.h"
#include "play/board_geometry.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"
#include "session/screen_state.h"

void RedrawBoardCell(int column, int row) {
    int tile = kTileEmpty;
    // A cell held by any word shows its letter, even if it still has bonus marks.
    if (Puzzle.Board.Holds(column, row) >= 1) {
        tile = LetterTile(Puzzle.Board.Letters(column, row));
    } else if (Puzzle.Board.BonusMarks(column, row) != 0) {
        tile = BonusCellTile();
    }
    TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(column), CellY(row), tile);
}

int BonusCellTile() {
    constexpr int kFullestGlow = 5;
    return kTileBonus + (Screens().ReduceMotion ? kFullestGlow : Puzzle.BonusFrame);
}

void RedrawSlot(int column, int row, int length, bool down) {
    for (int k = 0; k < length; ++k) {
        const int c = down ? column : column + k;
        const int r = down ? row + k : row;
        if (c >= 0 && r >= 0 && c < Puzzle.GridColumns && r < Puzzle.GridRows) RedrawBoardCell(c, r);
    }
}
