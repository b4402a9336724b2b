/*
 * Keeps each word's screen view (corner, size, grab, shown, hovered) in step with the model.
 * ApplyGameWordMove runs the move through ApplyWordMove and then adjusts the affected word's view
 * to match. The word's index is taken before the move, because a move can end the carry.
 */
#include "play/word_views.h"

#include "engine/flags.h"
#include "engine/game_math.h"
#include "play/board_geometry.h"
#include "session/game_session.h"

namespace {

// A carried word is held by its middle; 11 is the middle of a cell across it.
constexpr int kAcrossCellGrab = 11;

int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }

void SizeForDirection(WordView& view, const WordEntry& word) {
    const bool down = IsSet(word.Vertical);
    view.Width = kCellSize * (down ? 1 : Length(word));
    view.Height = kCellSize * (down ? Length(word) : 1);
}

void HoldByMiddle(WordView& view, const WordEntry& word) {
    SizeForDirection(view, word);
    const bool down = IsSet(word.Vertical);
    view.GrabX = down ? kAcrossCellGrab : RoundHalfEven(view.Width / 2.0);
    view.GrabY = down ? RoundHalfEven(view.Height / 2.0) : kAcrossCellGrab;
}

// The letter keeps its place on screen: the picture pivots about it.
void Turn(WordView& view, const WordEntry& word, int letter) {
    const int toDown = IsSet(word.Vertical) ? 1 : -1;
    SizeForDirection(view, word);
    view.X += toDown * kCellSize * letter;
    view.Y -= toDown * kCellSize * letter;
}

}  // namespace

void ShowInCells(int index) {
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    WordView& view = View(index);
    SizeForDirection(view, word);
    view.X = CellX(word.Column);
    view.Y = CellY(word.Row);
    view.Shown = kTrue;
}

void ShowBoardWords() {
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        View(i).Hovered = kFalse;
        const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(i)];
        if (!IsSet(word.InList) && HasCell(word)) ShowInCells(i);
    }
}

WordMoveResult ApplyGameWordMove(const WordMove& move) {
    const int index = move.kind == WordMoveKind::PickUp ? move.word : CarriedWord(Puzzle);
    const WordMoveResult result = ApplyWordMove(Puzzle, WordMoves.Carry, move);
    if (!result.applied) return result;
    const WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    WordView& view = View(index);
    switch (move.kind) {
        case WordMoveKind::PickUp:
            // The corner before the word is held by its middle is the pick-up spot that a later
            // drop's charge is measured against.
            WordMoves.PickX = view.X;
            WordMoves.PickY = view.Y;
            HoldByMiddle(view, word);
            break;
        case WordMoveKind::Turn:
            Turn(view, word, move.letter);
            break;
        case WordMoveKind::MoveToCell:
            view.X = CellX(word.Column);
            view.Y = CellY(word.Row);
            break;
        case WordMoveKind::Drop:
            // A NoFit drop changes no view field; a refused or off-grid drop only clears the
            // hover.
            if (result.drop.outcome == DropOutcome::Placed) ShowInCells(index);
            if (result.drop.outcome == DropOutcome::BonusRefused ||
                result.drop.outcome == DropOutcome::OffGrid)
                view.Hovered = kFalse;
            break;
        case WordMoveKind::SendBack:
            view.Hovered = kFalse;
            break;
        case WordMoveKind::PutBack:
            // When the game closes, a list word just loses its hover, while a board word is laid
            // over its cells and given a middle grab again.
            if (IsSet(word.InList)) {
                view.Hovered = kFalse;
            } else {
                ShowInCells(index);
                HoldByMiddle(view, word);
            }
            break;
    }
    return result;
}
