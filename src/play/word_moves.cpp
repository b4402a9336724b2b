// Highlighting, picking up, carrying and turning words.
#include "play/word_moves.h"

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "platform/key_codes.h"
#include "play/board_geometry.h"
#include "play/list_drawing.h"
#include "play/spoken_play.h"
#include "play/word_drop.h"
#include "play/word_pictures.h"
#include "play/word_slots.h"
#include "play/word_views.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"

namespace {

WordEntry& Word(int index) { return Puzzle.Words[static_cast<std::size_t>(index)]; }
int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }

// Draws the word through one of the two word sprites, no background kept.
void DrawWordWith(cEasySprite& sprite, int index, bool highlighted) {
    // BuildWordPicture redraws the shared DragBitmap, so the sprite is rebuilt from it on every
    // call before it is blitted at the view's corner.
    BuildWordPicture(index, highlighted);
    sprite.SetSpriteData(&DragBitmap);
    sprite.Create();
    sprite.DirectBltSprite(BackBuffer.hDC(), View(index).X, View(index).Y);
}

// Puts the carried picture under the pointer: highlighted board tiles, background kept.
void StartCarrying(int index, bool offBoard, int boardX, int boardY, int boardW, int boardH) {
    const WordView& view = View(index);
    BuildWordPicture(index, true);
    DragSprite.SetSpriteData(&DragBitmap);
    DragSprite.Create();
    // The background is stored before the blit so that MoveCarriedPicture can restore it on the
    // next move.
    DragSprite.StoreBackground(BackBuffer.hDC(), view.X, view.Y);
    DragSprite.DirectBltSprite(BackBuffer.hDC(), view.X, view.Y);
    if (offBoard) CopyToWindow(boardX, boardY, boardW, boardH);
    PresentSprite(DragSprite);
}

}  // namespace

int CarriedWord() { return CarriedWord(Puzzle); }

bool PointerInWord(const WordView& word, float x, float y) {
    return x >= static_cast<float>(word.X) && y >= static_cast<float>(word.Y) &&
           x <= static_cast<float>(word.X + word.Width) && y <= static_cast<float>(word.Y + word.Height);
}

// Works in two passes. First it unhighlights the first hovered word the pointer has left, then it
// picks a new word under the pointer. Both sprites are presented only at the end.
void UpdateHighlight(float x, float y) {
    bool unhighlighted = false;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        WordView& word = View(i);
        if (!IsSet(word.Hovered) || PointerInWord(word, x, y)) continue;
        word.Hovered = kFalse;
        // A word scrolled out of the list is not on screen: nothing to redraw.
        if (IsSet(word.Shown)) {
            DrawWordWith(DragSprite, i, false);
            unhighlighted = true;
        }
        break;
    }
    int chosen = 0;
    for (int t = 1; t <= Puzzle.WordCount && chosen == 0; ++t) {
        const WordView& word = View(t);
        // A word that is already hovered is skipped, so a pointer resting on the current highlight
        // picks nothing and redraws nothing.
        if (!PointerInWord(word, x, y) || !IsSet(word.Shown) || IsSet(word.Hovered)) continue;
        chosen = t;
        // A list word is taken at once, without the crossing check below.
        if (IsSet(Word(t).InList)) break;
        // Crossing board words: the one placed last wins, else the lower index; a highlight stays put.
        for (int o = 1; o <= Puzzle.WordCount; ++o) {
            const WordView& other = View(o);
            if (o == t || !PointerInWord(other, x, y) || !IsSet(other.Shown)) continue;
            if (IsSet(other.Hovered)) {
                chosen = -1;
                break;
            }
            // E.g. with crossing words 3 and 5 under the pointer, 3 is met first and kept, unless
            // 5 was placed last, which makes the choice 5. A hovered other word gives -1, so the
            // standing highlight is not replaced.
            if ((o < t && t != Puzzle.LastPlacedWord) || o == Puzzle.LastPlacedWord) {
                chosen = o;
                break;
            }
        }
    }
    const int last = Puzzle.LastPlacedWord;
    // A shown last-placed board word under the pointer takes the highlight over any other choice,
    // including a list word taken above.
    if (chosen > 0 && chosen != last && last > 0 && last <= Puzzle.WordCount &&
        PointerInWord(View(last), x, y) && !IsSet(Word(last).InList) && IsSet(View(last).Shown))
        chosen = last;
    bool highlighted = false;
    if (chosen > 0) {
        View(chosen).Hovered = kTrue;
        DrawWordWith(HoverSprite, chosen, true);
        highlighted = true;
    }
    if (unhighlighted) PresentSprite(DragSprite);
    if (highlighted) PresentSprite(HoverSprite);
}

// Unlike UpdateHighlight, this clears every other hovered word, not just the first, and ignores
// the pointer; index 0 clears them all.
void SetHighlightedWord(int index) {
    bool unhighlighted = false;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        WordView& word = View(i);
        if (i == index || !IsSet(word.Hovered)) continue;
        word.Hovered = kFalse;
        if (IsSet(word.Shown)) {
            DrawWordWith(DragSprite, i, false);
            unhighlighted = true;
        }
    }
    bool highlighted = false;
    // A word that is already highlighted is not drawn again.
    if (index > 0 && !IsSet(View(index).Hovered)) {
        View(index).Hovered = kTrue;
        DrawWordWith(HoverSprite, index, true);
        highlighted = true;
    }
    if (unhighlighted) PresentSprite(DragSprite);
    if (highlighted) PresentSprite(HoverSprite);
}

void ShowPickUp(const WordMoveResult& picked, bool turned) {
    const WordEntry& word = Word(picked.word);
    if (picked.leftBoard) RedrawSlot(picked.column, picked.row, Length(word), picked.wasDown);
    PlaySample(turned ? kSoundTurn : kSoundPickUp);
    if (IsSet(word.InList)) Draw_List();
    // The slot it left is one cell wide and Length cells high when it lay down, else Length cells
    // wide and one high; a word taken from the list copies no board area.
    const int boardW = picked.leftBoard ? (picked.wasDown ? kCellSize : kCellSize * Length(word)) : 0;
    const int boardH = picked.leftBoard ? (picked.wasDown ? kCellSize * Length(word) : kCellSize) : 0;
    StartCarrying(picked.word, picked.leftBoard, WordMoves.PickX, WordMoves.PickY, boardW, boardH);
}

bool PickUpOrTurn(int button, float x, float y) {
    // While a word is carried, every press is swallowed and only the right button turns the word.
    if (IsSet(Puzzle.Dragging)) {
        if (button == platform::kMouseRight) TurnCarriedWordAt(x, y);
        return true;
    }
    if (button != platform::kMouseLeft && button != platform::kMouseRight) return false;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        WordView& view = View(i);
        // Only a word already highlighted by UpdateHighlight can be picked, so a press over a word
        // that was never hovered does nothing.
        if (!PointerInWord(view, x, y) || !IsSet(view.Shown) || !IsSet(view.Hovered)) continue;
        const bool turned = button == platform::kMouseRight;
        const WordMoveResult picked = ApplyGameWordMove(WordMove::PickUp(i, turned));
        // Held by its middle under the pointer; a left press's own release arms the drop, a right one
        // has none to come.
        view.X = RoundHalfEven(x - static_cast<float>(view.GrabX));
        view.Y = RoundHalfEven(y - static_cast<float>(view.GrabY));
        // After a left press the drop is unarmed: that press's release only arms it, and the next
        // left release drops the word. After a right press the next left release drops at once.
        WordMoves.DropArmed = ToFlag(turned);
        ShowPickUp(picked, turned);
        SayPickUp(i);
        return true;
    }
    return false;
}

void MoveCarriedWordTo(int x, int y) {
    const int index = CarriedWord();
    if (index == 0) return;
    View(index).X = x;
    View(index).Y = y;
    MoveCarriedPicture(x, y);
}

void CarryWord(float x, float y) {
    const int index = CarriedWord();
    if (index == 0) return;
    const WordView& view = View(index);
    MoveCarriedWordTo(RoundHalfEven(x - static_cast<float>(view.GrabX)),
                      RoundHalfEven(y - static_cast<float>(view.GrabY)));
    SayCarryOnNewCell();
}

WordMove DropWhereShown(int index) {
    return WordMove::DropNear(CellsNear(Puzzle, View(index).X, View(index).Y));
}

WordMoveResult MakeWordMove(const WordMove& move) {
    if (move.kind == WordMoveKind::Turn) {
        // The old picture's background is restored and shown before the rules resize the view,
        // because StartCarrying then stores a fresh background at the turned corner.
        DragSprite.RestoreBackground(BackBuffer.hDC());
        PresentSprite(DragSprite);
    }
    const WordMoveResult result = ApplyGameWordMove(move);
    // A move the rules refuse shows nothing.
    if (!result.applied) return result;
    switch (move.kind) {
        case WordMoveKind::PickUp:
            ShowPickUp(result, move.turned);
            break;
        case WordMoveKind::Turn:
            PlaySample(kSoundTurn);
            // The word is already off the board, so no slot area is copied to the window.
            StartCarrying(result.word, false, 0, 0, 0, 0);
            break;
        case WordMoveKind::MoveToCell:
            MoveCarriedWordTo(View(result.word).X, View(result.word).Y);
            break;
        case WordMoveKind::Drop:
            ShowDrop(result);
            break;
        case WordMoveKind::SendBack:
            ShowSentBack(result);
            break;
        case WordMoveKind::PutBack:  // only as the game closes: nothing is shown any more
            break;
    }
    return result;
}

void TurnCarriedWordAt(float x, float y) {
    const int index = CarriedWord();
    if (index == 0) return;
    WordView& view = View(index);
    // The letter under the grab keeps its cell; the pointer then holds the turned word where it is.
    const int letter = FloorDiv(IsSet(Word(index).Vertical) ? view.GrabY : view.GrabX, kCellSize);
    MakeWordMove(WordMove::Turn(letter));
    // The grab is taken again after the move, because ApplyGameWordMove has shifted the view's
    // corner.
    view.GrabX = RoundHalfEven(x - static_cast<float>(view.X));
    view.GrabY = RoundHalfEven(y - static_cast<float>(view.Y));
    SayCarry(true);
}

void DropWord(int button, float x, float y) {
    if (button != platform::kMouseLeft) return;
    const int index = CarriedWord();
    if (index == 0) return;
    // The first left release after a left pick-up only arms the drop; the word stays carried.
    if (!IsSet(WordMoves.DropArmed)) {
        WordMoves.DropArmed = kTrue;
        return;
    }
    WordView& view = View(index);
    view.X = RoundHalfEven(x - static_cast<float>(view.GrabX));
    view.Y = RoundHalfEven(y - static_cast<float>(view.GrabY));
    // The score is read before the move so that SayDropOutcome can report the change.
    const int scoreBefore = Puzzle.Score;
    SayDropOutcome(MakeWordMove(DropWhereShown(index)), scoreBefore);
}
