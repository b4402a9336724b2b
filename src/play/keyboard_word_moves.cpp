#include "play/keyboard_word_moves.h"

#include "engine/word_move_rules.h"
#include "platform/key_codes.h"
#include "play/board_geometry.h"
#include "play/spoken_play.h"
#include "play/word_moves.h"
#include "play/word_views.h"
#include "session/game_session.h"

namespace {

// A key-carried word is held by its first letter, so a turn keeps that letter in its cell.
constexpr int kFirstLetterGrab = 11;

WordEntry& Word(int index) { return Puzzle.Words[static_cast<std::size_t>(index)]; }

int Cells(int pixels) { return pixels / kCellSize; }
// The cell under the picture's corner: the pointer may have left it between cells.
int ColumnOf(const WordView& word) { return (word.X - CellX(0)) / kCellSize; }
int RowOf(const WordView& word) { return (word.Y - CellY(0)) / kCellSize; }

bool OnGridCell(const WordView& word) {
    return word.X >= CellX(0) && word.Y >= CellY(0) && (word.X - CellX(0)) % kCellSize == 0 &&
           (word.Y - CellY(0)) % kCellSize == 0;
}

// A move by keys counts the left click the pointer would have made for it, so keyboard players reach the
// hall of fame's offer as pointer players do.
void CountClick() { PlayClicks += 1; }

// A drop or a send-back: counted as the click it stands for, and its outcome said.
void PutDownByKey(const WordMove& move) {
    const int scoreBefore = Puzzle.Score;
    const WordMoveResult result = MakeWordMove(move);
    if (result.applied) CountClick();
    SayDropOutcome(result, scoreBefore);
}

void HoldByFirstLetter(WordView& word) {
    word.GrabX = kFirstLetterGrab;
    word.GrabY = kFirstLetterGrab;
}

}  // namespace

void KeyPickUpWord(int index, bool turned) {
    const WordMoveResult picked = ApplyGameWordMove(WordMove::PickUp(index, turned));
    if (!picked.applied) return;
    // The pointer picks a word turned with the right button, which is no counted click.
    if (!turned) CountClick();
    WordView& view = View(index);
    HoldByFirstLetter(view);
    // No release follows a key: the next click (or Enter) puts the word down.
    WordMoves.DropArmed = kTrue;
    int column = (Puzzle.GridColumns - Cells(view.Width)) / 2;
    int row = (Puzzle.GridRows - Cells(view.Height)) / 2;
    FirstFittingCell(Puzzle, Word(index), column, row);
    ApplyGameWordMove(WordMove::MoveToCell(column, row));
    ShowPickUp(picked, turned);
    SayPickUp(index);
}

void KeyMoveCarriedWord(int columns, int rows) {
    const int index = CarriedWord();
    if (index == 0) return;
    const WordView& word = View(index);
    // A word the pointer left between cells comes back onto the grid first.
    if (!OnGridCell(word))
        MakeWordMove(WordMove::MoveToCell(ColumnOf(word), RowOf(word)));
    else
        MakeWordMove(WordMove::MoveToCell(ColumnOf(word) + columns, RowOf(word) + rows));
    SayCarry(false);
}

void KeyTurnCarriedWord() {
    const int index = CarriedWord();
    if (index == 0) return;
    WordView& word = View(index);
    MakeWordMove(WordMove::Turn(0));
    HoldByFirstLetter(word);
    MakeWordMove(WordMove::MoveToCell(ColumnOf(word), RowOf(word)));
    SayCarry(true);
}

void KeyDropCarriedWord() { PutDownByKey(DropWhereShown(CarriedWord())); }

void KeySendCarriedWordBack() { PutDownByKey(WordMove::SendBack()); }

bool CarriedWordKeyDown(int keyCode, bool focusShown) {
    switch (keyCode) {
        case platform::kKeyLeft:
            KeyMoveCarriedWord(-1, 0);
            return true;
        case platform::kKeyRight:
            KeyMoveCarriedWord(1, 0);
            return true;
        case platform::kKeyUp:
            KeyMoveCarriedWord(0, -1);
            return true;
        case platform::kKeyDown:
            KeyMoveCarriedWord(0, 1);
            return true;
        case platform::kKeySpace:
            if (!focusShown) return false;
            KeyTurnCarriedWord();
            return true;
        case platform::kKeyReturn:
            KeyDropCarriedWord();
            return true;
        case platform::kKeyEscape:
            KeySendCarriedWordBack();
            return true;
        default:
            return false;
    }
}
