// Putting a carried word down: the decision and the model change come from word_move_rules; here is what
// the player sees and hears of them, the flight back to the list included.
#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "engine/list_drawing.h"
#include "engine/scoring.h"
#include "engine/timing.h"
#include "platform/key_codes.h"
#include "play/list_scrollbar.h"
#include "play/word_move_rules.h"
#include "play/word_moves.h"
#include "play/word_slots.h"
#include "render/graphics.h"

namespace {

void SlotRect(const WordEntry& word, const DropDecision& slot, int& x, int& y, int& w, int& h) {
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

// The word now lies in its slot (model already changed): the put-down sound, the list when it came from
// there, the picture in its cell, the score, and a solved crossword noticed.
void ShowPlaced(const WordEntry& word, bool fromList, bool bonus) {
    PlayPutDownSample();
    if (fromList) {
        Scrollbar_Reinit();
        Draw_List();
        Draw_Scrollbar();
    }
    MoveDragSprite(word.X, word.Y);
    if (bonus) PlaySample(kSoundBonusFound);
    Draw_Score();
    Check_Level_Completed();
}

// The carried picture flies back in nine steps, then the word returns to the list (ApplyReturn).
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
    ApplyReturn(word, fromList);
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
void ShowBonusRefused(WordEntry& word, const DropDecision& slot) {
    // The carried picture comes off while the spent cells lose their glow, so that its kept background
    // does not bring the glow back when the word flies away.
    DragSprite.RestoreBackground(BackBuffer.hDC());
    RedrawSlot(slot.column, slot.row, static_cast<int>(word.Text.size()), IsSet(word.Vertical));
    DragSprite.StoreBackground(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
    DragSprite.DirectBltSprite(BackBuffer.hDC(), DragSprite.LastX(), DragSprite.LastY());
    PlaySample(kSoundBonusRefused);
    int sx, sy, sw, sh;
    SlotRect(word, slot, sx, sy, sw, sh);
    CopyToWindow(sx, sy, sw, sh);
    FlyBack(word, true, sx, sy, sw, sh);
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
    PutDownCarriedWord(index);
}

void PutDownCarriedWord(int index) {
    WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    const DropDecision decision = DecideDrop(word);
    // The try of a bonus slot is spent whatever the word.
    if (decision.bonusSlot) SpendBonusTry(word, decision.column, decision.row);
    switch (decision.outcome) {
        case DropOutcome::Placed: {
            const bool fromList = IsSet(word.InList);
            ApplyPlacement(index, decision);
            ShowPlaced(word, fromList, decision.bonusSlot);
            return;
        }
        case DropOutcome::NoFit:
            PlaySample(kSoundCannotDrop);
            return;
        case DropOutcome::BonusRefused:
            ShowBonusRefused(word, decision);
            return;
        case DropOutcome::OffGrid:
            FlyBack(word, false, 0, 0, 0, 0);
            return;
    }
}

void SendCarriedWordBack() {
    const int index = CarriedWord();
    if (index != 0) FlyBack(Puzzle.Words[static_cast<std::size_t>(index)], false, 0, 0, 0, 0);
}
