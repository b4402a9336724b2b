// Putting a carried word down: the slot search near the pointer, the bonus try, and the flight back to
// the list when it goes nowhere.
#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/list_drawing.h"
#include "engine/scoring.h"
#include "engine/timing.h"
#include "platform/key_codes.h"
#include "play/list_scrollbar.h"
#include "play/word_moves.h"
#include "play/word_slots.h"
#include "render/graphics.h"

namespace {

enum class DropResult { Placed, NoFit, BonusRefused, OffGrid };

struct SlotFound {
    int column = 0;
    int row = 0;
    bool bonus = false;
};

// Column by column, row by row, every cell whose pixel lies strictly within 20 of the word's corner.
DropResult SearchSlot(WordEntry& word, SlotFound& slot) {
    bool overGrid = false;
    for (int c = 0; c < Puzzle.GridColumns; ++c) {
        const int cx = CellX(c);
        if (!(cx - kSnapTolerance < word.X && word.X < cx + kSnapTolerance)) continue;
        for (int r = 0; r < Puzzle.GridRows; ++r) {
            const int cy = CellY(r);
            if (!(cy - kSnapTolerance < word.Y && word.Y < cy + kSnapTolerance)) continue;
            overGrid = true;
            if (!WordFitsAt(word, c, r)) continue;
            slot = {c, r, false};
            if (SlotIsBonus(word, c, r)) {
                // The try is spent whatever the word.
                const int length = static_cast<int>(word.Text.size());
                for (int k = 0; k < length; ++k) {
                    const int cc = IsSet(word.Vertical) ? c : c + k;
                    const int rr = IsSet(word.Vertical) ? r + k : r;
                    Puzzle.Board.BonusMarks(cc, rr) -= 1;
                }
                Puzzle.BonusWords -= 1;
                if (!SlotMatchesSolution(word, c, r)) return DropResult::BonusRefused;
                slot.bonus = true;
            }
            PutWordIn(word, c, r);
            return DropResult::Placed;
        }
    }
    return overGrid ? DropResult::NoFit : DropResult::OffGrid;
}

void SlotRect(const WordEntry& word, const SlotFound& slot, int& x, int& y, int& w, int& h) {
    const int length = static_cast<int>(word.Text.size());
    x = CellX(slot.column);
    y = CellY(slot.row);
    w = IsSet(word.Vertical) ? kCellSize : kCellSize * length;
    h = IsSet(word.Vertical) ? kCellSize * length : kCellSize;
}

void MoveDragSprite(int x, int y) {
    DragSprite.RestoreBackground(BackBuffer.hDC());
    DragSprite.StoreBackground(BackBuffer.hDC(), x, y);
    DragSprite.DirectBltSprite(BackBuffer.hDC(), x, y);
    PresentSprite(DragSprite);
}

void Placed(int index, WordEntry& word, const SlotFound& slot) {
    PlayPutDownSample();
    word.Shown = kTrue;
    word.Carried = kFalse;
    const int x = CellX(slot.column);
    const int y = CellY(slot.row);
    if (IsSet(word.InList)) {
        word.InList = kFalse;
        Puzzle.WordsLeft -= 1;
        Scrollbar_Reinit();
        Draw_List();
        Draw_Scrollbar();
        AddScore(slot.bonus ? 100 : 10);
    } else {
        if (slot.bonus) AddScore(100);
        if (x != WordMoves.PickX || y != WordMoves.PickY) ChargeScore(10);
    }
    word.X = x;
    word.Y = y;
    MoveDragSprite(x, y);
    if (slot.bonus) PlaySample(kSoundBonusFound);
    Puzzle.Dragging = kFalse;
    Puzzle.LastPlacedWord = index;
    Draw_Score();
    Check_Level_Completed();
}

void FlyBack(WordEntry& word, bool refusedBonus, int sx, int sy, int sw, int sh) {
    DragSprite.RestoreBackground(BackBuffer.hDC());
    PresentSprite(DragSprite);
    if (refusedBonus) CopyToWindow(sx, sy, sw, sh);
    const bool fromList = IsSet(word.InList);
    const int targetX = fromList ? WordMoves.PickX : kReturnX;
    const int targetY = fromList ? WordMoves.PickY : kReturnY;
    const int dx = RoundHalfEven((targetX - DragSprite.LastX()) / 10.0);
    const int dy = RoundHalfEven((targetY - DragSprite.LastY()) / 10.0);
    int x = DragSprite.LastX();
    int y = DragSprite.LastY();
    for (int step = 1; step <= 9; ++step) {
        x += dx;
        y += dy;
        MoveDragSprite(x, y);
        Wait(10, false);
        if ((step == 1 && !refusedBonus) || (step == 8 && refusedBonus)) PlaySample(kSoundFlyBack);
    }
    DragSprite.RestoreBackground(BackBuffer.hDC());
    PresentSprite(DragSprite);
    word.Hovered = kFalse;
    word.Vertical = kFalse;
    word.Carried = kFalse;
    Puzzle.Dragging = kFalse;
    if (fromList) {
        Draw_List();
        return;
    }
    word.InList = kTrue;
    Puzzle.WordsLeft += 1;
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    ChargeScore(20);
    Draw_Score();
}

}  // namespace

void DropWord(int button, float x, float y) {
    if (button != platform::kMouseLeft) return;
    const int index = CarriedWord();
    if (index == 0) return;
    if (!IsSet(WordMoves.DropArmed)) {
        WordMoves.DropArmed = kTrue;
        return;
    }
    WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    word.X = RoundHalfEven(x - static_cast<float>(word.GrabX));
    word.Y = RoundHalfEven(y - static_cast<float>(word.GrabY));
    SlotFound slot;
    switch (SearchSlot(word, slot)) {
        case DropResult::Placed:
            Placed(index, word, slot);
            return;
        case DropResult::NoFit:
            PlaySample(kSoundCannotDrop);
            return;
        case DropResult::BonusRefused: {
            // The carried picture comes off while the spent cells lose their glow, so that its kept
            // background does not bring the glow back when the word flies away.
            DragSprite.RestoreBackground(BackBuffer.hDC());
            const int length = static_cast<int>(word.Text.size());
            for (int k = 0; k < length; ++k)
                RedrawBoardCell(IsSet(word.Vertical) ? slot.column : slot.column + k,
                                IsSet(word.Vertical) ? slot.row + k : slot.row);
            DragSprite.StoreBackground(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
            DragSprite.DirectBltSprite(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
            PlaySample(kSoundBonusRefused);
            int sx, sy, sw, sh;
            SlotRect(word, slot, sx, sy, sw, sh);
            CopyToWindow(sx, sy, sw, sh);
            FlyBack(word, true, sx, sy, sw, sh);
            return;
        }
        case DropResult::OffGrid:
            FlyBack(word, false, 0, 0, 0, 0);
            return;
    }
}
