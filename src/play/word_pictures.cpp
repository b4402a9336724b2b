/*
 * Draws word pictures into the shared DragBitmap and moves the carried DragSprite over BackBuffer.
 * Each BuildWordPicture call re-creates DragBitmap at the view's size, so it must run before a
 * sprite takes DragBitmap as its data.
 */
#include "play/word_pictures.h"

#include "engine/flags.h"
#include "play/board_geometry.h"
#include "play/list_drawing.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"

namespace {

int Code(const WordEntry& word, int k) {
    return static_cast<unsigned char>(word.Text[static_cast<std::size_t>(k)]);
}

}  // namespace

void BuildWordPicture(int index, bool highlighted) {
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    const WordView& view = View(index);
    DragBitmap.CreateAtSize(view.Width, view.Height);
    // Small list tiles are used only for an across list word that is not carried and whose view is
    // drawn as a list row; every other word uses board tiles.
    const bool listTiles =
        !IsSet(word.Vertical) && IsSet(word.InList) && !IsSet(word.Carried) && DrawnAsListRow(view);
    for (int k = 0; k < static_cast<int>(word.Text.size()); ++k) {
        const int code = Code(word, k);
        if (IsSet(word.Vertical)) {
            TileSheet.DirectBltSprite(DragBitmap.hDC(), 0, kCellSize * k,
                                      highlighted ? HighlightedLetterTile(code) : LetterTile(code));
        } else if (listTiles) {
            SmallTileSheet.DirectBltSprite(DragBitmap.hDC(), kSmallTileSize * k, 0,
                                           highlighted ? SmallHighlightedLetterTile(code) : LetterTile(code));
        } else {
            TileSheet.DirectBltSprite(DragBitmap.hDC(), kCellSize * k, 0,
                                      highlighted ? HighlightedLetterTile(code) : LetterTile(code));
        }
    }
}

void MoveCarriedPicture(int x, int y) {
    // The order is restore, then store, then blit. The old spot is repaired before the new spot's
    // background is saved, so the saved background holds none of the old picture.
    DragSprite.RestoreBackground(BackBuffer.hDC());
    DragSprite.StoreBackground(BackBuffer.hDC(), x, y);
    DragSprite.DirectBltSprite(BackBuffer.hDC(), x, y);
    PresentSprite(DragSprite);
}
