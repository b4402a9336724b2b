#include "play/word_drop.h"

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "platform/key_codes.h"
#include "play/board_geometry.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/score_display.h"
#include "play/word_pictures.h"
#include "play/word_slots.h"
#include "render/graphics.h"
#include "session/game_session.h"
#include "session/timing.h"

namespace {

void SlotRect(const WordEntry& word, const DropDecision& slot, int& x, int& y, int& w, int& h) {
    const int length = static_cast<int>(word.Text.size());
    x = CellX(slot.column);
    y = CellY(slot.row);
    w = slot.vertical ? kCellSize : kCellSize * length;
    h = slot.vertical ? kCellSize * length : kCellSize;
}

// The word now lies in its slot (model already changed): the put-down sound, the list when it came from
// there, the picture in its cell, the score, and a solved crossword noticed.
void ShowPlaced(const WordView& view, bool fromList, bool bonus) {
    PlayPutDownSample();
    if (fromList) {
        Scrollbar_Reinit();
        Draw_List();
        Draw_Scrollbar();
    }
    MoveCarriedPicture(view.X, view.Y);
    if (bonus) PlaySample(kSoundBonusFound);
    Draw_Score();
    Check_Level_Completed();
}

// The carried picture flies back in nine steps to where the word returned (the rules already put it
// back), then the list shows it.
void FlyBack(bool fromList, bool refusedBonus, int sx, int sy, int sw, int sh) {
    DragSprite.RestoreBackground(BackBuffer.hDC());
    PresentSprite(DragSprite);
    if (refusedBonus) CopyToWindow(sx, sy, sw, sh);
    const int targetX = fromList ? WordMoves.PickX : kReturnX;
    const int targetY = fromList ? WordMoves.PickY : kReturnY;
    const int dx = RoundHalfEven((targetX - DragSprite.LastX()) / 10.0);
    const int dy = RoundHalfEven((targetY - DragSprite.LastY()) / 10.0);
    int x = DragSprite.LastX();
    int y = DragSprite.LastY();
    for (int step = 1; step <= 9; ++step) {
        x += dx;
        y += dy;
        MoveCarriedPicture(x, y);
        Wait(10, false);
        if ((step == 1 && !refusedBonus) || (step == 8 && refusedBonus)) PlaySample(kSoundFlyBack);
    }
    DragSprite.RestoreBackground(BackBuffer.hDC());
    PresentSprite(DragSprite);
    if (fromList) {
        Draw_List();
        return;
    }
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    Draw_Score();
}

// The spent bonus slot stops glowing under the carried picture, which then flies back.
void ShowBonusRefused(const WordEntry& word, const DropDecision& slot, bool fromList) {
    // The carried picture comes off while the spent cells lose their glow, so that its kept background
    // does not bring the glow back when the word flies away.
    DragSprite.RestoreBackground(BackBuffer.hDC());
    RedrawSlot(slot.column, slot.row, static_cast<int>(word.Text.size()), slot.vertical);
    DragSprite.StoreBackground(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
    DragSprite.DirectBltSprite(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
    PlaySample(kSoundBonusRefused);
    int sx, sy, sw, sh;
    SlotRect(word, slot, sx, sy, sw, sh);
    CopyToWindow(sx, sy, sw, sh);
    FlyBack(fromList, true, sx, sy, sw, sh);
}

}  // namespace

void ShowDrop(const WordMoveResult& dropped) {
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(dropped.word)];
    switch (dropped.drop.outcome) {
        case DropOutcome::Placed:
            ShowPlaced(View(dropped.word), dropped.fromList, dropped.drop.bonusSlot);
            return;
        case DropOutcome::NoFit:
            PlaySample(kSoundCannotDrop);
            return;
        case DropOutcome::BonusRefused:
            ShowBonusRefused(word, dropped.drop, dropped.fromList);
            return;
        case DropOutcome::OffGrid:
            FlyBack(dropped.fromList, false, 0, 0, 0, 0);
            return;
    }
}

void ShowSentBack(const WordMoveResult& sent) { FlyBack(sent.fromList, false, 0, 0, 0, 0); }
