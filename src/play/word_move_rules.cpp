/*
 * Holds the cell-level rules for carried words on the shared Puzzle. DecideDrop only inspects,
 * PlacementGain and PlacementCharge price a placement, and the Apply functions and SpendBonusTry
 * change the word, the board layers, the counts and the score. ApplyPickUp records the pick corner
 * in WordMoves.PickX and PickY, and ApplyPlacement compares the chosen slot with it to set the
 * move charge, so a pick-up must come before its placement.
 */
#include "play/word_move_rules.h"

#include "engine/fit_rules.h"
#include "engine/game_math.h"
#include "engine/scoring.h"
#include "platform/key_codes.h"
#include "play/word_moves.h"
#include "play/word_slots.h"

namespace {

int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }

bool Near(int cell, int corner) { return cell - kSnapTolerance < corner && corner < cell + kSnapTolerance; }

// Across, the word is as many cells wide as it has letters and is grabbed at half its width and 11
// pixels down; down, it is grabbed 11 pixels across and at half its height.
void SetCarriedSize(WordEntry& word) {
    const int length = Length(word);
    if (IsSet(word.Vertical)) {
        word.Width = kCellSize;
        word.Height = kCellSize * length;
        word.GrabX = 11;
        word.GrabY = RoundHalfEven(word.Height / 2.0);
    } else {
        word.Width = kCellSize * length;
        word.Height = kCellSize;
        word.GrabX = RoundHalfEven(word.Width / 2.0);
        word.GrabY = 11;
    }
}

}  // namespace

DropDecision DecideDrop(const WordEntry& word) {
    bool overGrid = false;
    // Columns are the outer loop and rows the inner one, so when the corner is near two cells, the
    // fitting cell in the lower column wins.
    for (int c = 0; c < Puzzle.GridColumns; ++c) {
        if (!Near(CellX(c), word.X)) continue;
        for (int r = 0; r < Puzzle.GridRows; ++r) {
            if (!Near(CellY(r), word.Y)) continue;
            overGrid = true;
            if (!WordFitsAt(word, c, r)) continue;
            const bool bonus = SlotIsBonus(word, c, r);
            // A bonus slot takes only its solution, but bonusSlot is reported for a refused word
            // as well as a placed one.
            const bool refused = bonus && !SlotMatchesSolution(word, c, r);
            return {refused ? DropOutcome::BonusRefused : DropOutcome::Placed, c, r, bonus};
        }
    }
    return {overGrid ? DropOutcome::NoFit : DropOutcome::OffGrid};
}

int32_t PlacementGain(const WordEntry& word, const DropDecision& decision) {
    if (IsSet(word.InList)) return decision.bonusSlot ? 100 : 10;
    return decision.bonusSlot ? 100 : 0;
}

int32_t PlacementCharge(const WordEntry& word, const DropDecision& decision, int pickX, int pickY) {
    if (IsSet(word.InList)) return 0;
    // Compares pixel corners: putting a board word back exactly where it was picked is free.
    return CellX(decision.column) != pickX || CellY(decision.row) != pickY ? 10 : 0;
}

void SpendBonusTry(const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k) {
        const int c = IsSet(word.Vertical) ? column : column + k;
        const int r = IsSet(word.Vertical) ? row + k : row;
        Puzzle.Board.BonusMarks(c, r) -= 1;
    }
    Puzzle.BonusWords -= 1;
}

void ApplyPlacement(int index, const DropDecision& decision) {
    WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    PutWordIn(word, decision.column, decision.row);
    const int32_t gain = PlacementGain(word, decision);
    // Both prices are taken before InList is cleared below, because each depends on whether the
    // word came from the list.
    const int32_t charge = PlacementCharge(word, decision, WordMoves.PickX, WordMoves.PickY);
    word.Shown = kTrue;
    word.Carried = kFalse;
    if (IsSet(word.InList)) {
        word.InList = kFalse;
        Puzzle.WordsLeft -= 1;
    }
    if (gain > 0) AddScore(gain);
    if (charge > 0) ChargeScore(charge);
    word.X = CellX(decision.column);
    word.Y = CellY(decision.row);
    Puzzle.Dragging = kFalse;
    Puzzle.LastPlacedWord = index;
}

void ApplyReturn(WordEntry& word, bool fromList) {
    word.Hovered = kFalse;
    word.Vertical = kFalse;
    word.Carried = kFalse;
    Puzzle.Dragging = kFalse;
    if (fromList) return;
    word.InList = kTrue;
    Puzzle.WordsLeft += 1;
    ChargeScore(kReturnCharge);
}

void ApplyPickUp(int index, int button, float x, float y) {
    WordEntry& word = Puzzle.Words[static_cast<std::size_t>(index)];
    word.Carried = kTrue;
    WordMoves.PickX = word.X;
    WordMoves.PickY = word.Y;
    const bool offBoard = !IsSet(word.InList);
    // The word is lifted out of the layers at its current cell before its direction or corner
    // changes.
    if (offBoard) TakeWordOut(word, PlacedColumn(word), PlacedRow(word));
    // A left press leaves the drop unarmed so that its own release does not drop the word; a right
    // press arms it at once. A right press also turns a board word from its laid direction and
    // always turns a list word down.
    if (button == platform::kMouseLeft) {
        WordMoves.DropArmed = kFalse;
    } else {
        WordMoves.DropArmed = kTrue;
        word.Vertical = offBoard ? ToFlag(!IsSet(word.Vertical)) : kTrue;
    }
    SetCarriedSize(word);
    word.X = RoundHalfEven(x - static_cast<float>(word.GrabX));
    word.Y = RoundHalfEven(y - static_cast<float>(word.GrabY));
    Puzzle.Dragging = kTrue;
}

void ApplyTurn(WordEntry& word, float x, float y) {
    const int length = Length(word);
    if (IsSet(word.Vertical)) {
        // n is the letter under the grab, and moving the corner n cells each way keeps that letter
        // in its cell. E.g. a down word at (X, Y) grabbed on letter 2 has that letter at (X, Y + 2
        // cells); turned across with its corner at (X - 2 cells, Y + 2 cells), letter 2 lands on
        // the same spot.
        const int n = FloorDiv(word.GrabY, kCellSize);
        word.Vertical = kFalse;
        word.Width = kCellSize * length;
        word.Height = kCellSize;
        word.X -= kCellSize * n;
        word.Y += kCellSize * n;
    } else {
        const int n = FloorDiv(word.GrabX, kCellSize);
        word.Vertical = kTrue;
        word.Width = kCellSize;
        word.Height = kCellSize * length;
        word.X += kCellSize * n;
        word.Y -= kCellSize * n;
    }
    // The grab is then taken again from the pointer, so the turned word stays under it.
    word.GrabX = RoundHalfEven(x - static_cast<float>(word.X));
    word.GrabY = RoundHalfEven(y - static_cast<float>(word.Y));
}
