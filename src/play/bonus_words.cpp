/*
 * Runs the bonus-word timer tick. Each tick adds the timer interval to the elapsed time of the
 * running period and steps the glow frame back and forth between 0 and 5. It then redraws the
 * cells of every running bonus word found by scanning the board. When the period's lifetime is
 * reached, the first word found loses one mark on each of its cells and the count of bonus words
 * drops. Redrawing happens inside an OverlayLift scope; only after it closes are the collected
 * rectangles copied to the window.
 */
#include "play/bonus_words.h"

#include <array>

#include "engine/flags.h"
#include "play/board_geometry.h"
#include "play/play_state.h"
#include "play/word_pictures.h"
#include "play/word_slots.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "window_kit/overlays.h"

namespace {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool HoldsLetter(int column, int row) {
    // Cells outside the grid never hold a letter, so a scan at the edges needs no extra checks.
    if (column < 0 || row < 0 || column >= Puzzle.GridColumns || row >= Puzzle.GridRows) return false;
    const int32_t cell = Puzzle.Solution(column, row);
    return cell >= 'a' && cell <= 'z';
}

int32_t Mark(int column, int row) {
    if (column < 0 || row < 0 || column >= Puzzle.GridColumns || row >= Puzzle.GridRows) return 0;
    return Puzzle.Board.BonusMarks(column, row);
}

// The direction of the running bonus word that starts at the cell: (1, 0) across, (0, 1) down, or none.
bool BonusWordStart(int column, int row, int& dc, int& dr) {
    if (Mark(column, row) < 1 || !HoldsLetter(column, row)) return false;
    // An across start needs a marked letter to its right, no letter to its left, and not to be in
    // the last column. Across is tried before down.
    if (HoldsLetter(column + 1, row) && Mark(column + 1, row) != 0 && !HoldsLetter(column - 1, row) &&
        column < Puzzle.GridColumns - 1) {
        dc = 1;
        dr = 0;
        return true;
    }
    if (HoldsLetter(column, row + 1) && Mark(column, row + 1) != 0 && !HoldsLetter(column, row - 1) &&
        row < Puzzle.GridRows - 1) {
        dc = 0;
        dr = 1;
        return true;
    }
    return false;
}

// Walks the running bonus words (up to BonusWords of them), redraws their cells and, when expire is set,
// takes the first one's marks away. Returns how many rectangles it filled.
int RedrawBonusWords(bool expire, std::array<Rect, kMaxWords>& rects) {
    int found = 0;
    for (int r = 0; r < Puzzle.GridRows && found < Puzzle.BonusWords; ++r) {
        for (int c = 0; c < Puzzle.GridColumns && found < Puzzle.BonusWords; ++c) {
            int dc = 0;
            int dr = 0;
            if (!BonusWordStart(c, r, dc, dr)) continue;
            // Only the first word found in row-major order expires in a tick.
            const bool expiring = expire && found == 0;
            int length = 0;
            // Mark returns 0 outside the grid, so the walk stops at the board's edge at the
            // latest.
            for (int cc = c, rr = r; Mark(cc, rr) != 0; cc += dc, rr += dr, ++length) {
                if (expiring) Puzzle.Board.BonusMarks(cc, rr) -= 1;
                RedrawBoardCell(cc, rr);
            }
            // For example, an across word of 4 cells gives a 92 x 23 rectangle at its first cell.
            rects[static_cast<std::size_t>(found)] = {CellX(c), CellY(r),
                                                      dc == 1 ? kCellSize * length : kCellSize,
                                                      dr == 1 ? kCellSize * length : kCellSize};
            ++found;
        }
    }
    return found;
}

// A highlighted board word under the pointer keeps its highlight over the redrawn cells.
void RedrawHoveredBoardWord() {
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(i)];
        const WordView& view = View(i);
        // Only board words that are hovered and shown, and are neither in the list nor carried,
        // are drawn again.
        if (!IsSet(view.Hovered) || !IsSet(view.Shown) || IsSet(word.InList) || IsSet(word.Carried)) continue;
        BuildWordPicture(i, true);
        BackBuffer.hDC().Blit(view.X, view.Y, view.Width, view.Height, DragBitmap.hDC(), 0, 0);
    }
}

}  // namespace

int32_t BonusLifetime(int32_t bonusWords, int32_t level) {
    // For example, at level 5: 3 or more words give 30250 ms, 2 give 20750 ms, and 1 gives 13000
    // ms.
    if (bonusWords >= 3) return 30000 + 50 * level;
    if (bonusWords == 2) return 20000 + 150 * level;
    if (bonusWords == 1) return 12000 + 200 * level;
    return 0;
}

void tmrBonus_Words_Timer() {
    platform::Timer& timer = Timers().tmrBonus_Words;
    // With no bonus words left, the timer switches itself off.
    if (Puzzle.BonusWords <= 0) {
        timer.SetEnabled(false);
        return;
    }
    // Elapsed time grows by the interval, not by measured time. At 200 ms a 13000 ms lifetime ends
    // on the 65th tick.
    Puzzle.BonusElapsed += timer.Interval();
    const int32_t lifetime = BonusLifetime(Puzzle.BonusWords, Puzzle.Level);
    const bool periodOver = Puzzle.BonusElapsed >= lifetime;
    if (periodOver) Puzzle.BonusState[1] -= lifetime;

    // The frame bounces: from 5 the direction turns to -1, and from 0 back to +1.
    if (Puzzle.BonusFrame >= 5) BonusAnimation.Direction = -1;
    if (Puzzle.BonusFrame <= 0) BonusAnimation.Direction = 1;
    Puzzle.BonusFrame += BonusAnimation.Direction;

    std::array<Rect, kMaxWords> rects{};
    int count = 0;
    {
        const OverlayLift lift;
        count = RedrawBonusWords(periodOver, rects);
        if (periodOver) {
            // The count drops only after the redraw, so the scan there still reaches the expiring
            // word.
            Puzzle.BonusElapsed = 0;
            Puzzle.BonusWords -= 1;
        }
        // While a word is being dragged, hovered board words are not drawn again.
        if (!IsSet(Puzzle.Dragging)) RedrawHoveredBoardWord();
    }
    for (int k = 0; k < count; ++k) {
        const Rect& rect = rects[static_cast<std::size_t>(k)];
        CopyToWindow(rect.x, rect.y, rect.width, rect.height);
    }
}
