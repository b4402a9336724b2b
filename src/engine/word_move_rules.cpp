#include "engine/word_move_rules.h"

#include <algorithm>

#include "engine/fit_rules.h"
#include "engine/flags.h"
#include "engine/game_math.h"
#include "engine/scoring.h"

namespace {

int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }

bool Near(int cell, int corner) { return cell - kSnapTolerance < corner && corner < cell + kSnapTolerance; }

// The carried word is sized for its direction and held by its middle.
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

// Points a placement gains: from the list 10, 100 into a bonus slot; a board word gains 100 for a bonus
// slot only.
int32_t PlacementGain(const WordEntry& word, const DropDecision& decision) {
    if (IsSet(word.InList)) return decision.bonusSlot ? 100 : 10;
    return decision.bonusSlot ? 100 : 0;
}

// Points a placement costs: a board word put down anywhere but where it was picked costs 10.
int32_t PlacementCharge(const PuzzleModel& model, const WordEntry& word, const DropDecision& decision,
                        const WordCarry& carry) {
    if (IsSet(word.InList)) return 0;
    return CellX(model, decision.column) != carry.PickX || CellY(model, decision.row) != carry.PickY ? 10 : 0;
}

// A bonus slot's try: its cells lose one glow and the level one bonus word.
void SpendBonusTry(PuzzleModel& model, const WordEntry& word, int column, int row) {
    for (int k = 0; k < Length(word); ++k) {
        const int c = IsSet(word.Vertical) ? column : column + k;
        const int r = IsSet(word.Vertical) ? row + k : row;
        model.Board.BonusMarks(c, r) -= 1;
    }
    model.BonusWords -= 1;
}

void Place(PuzzleModel& model, const WordCarry& carry, int index, const DropDecision& decision) {
    WordEntry& word = model.Words[static_cast<std::size_t>(index)];
    PutWordIn(model, word, decision.column, decision.row);
    const int32_t gain = PlacementGain(word, decision);
    const int32_t charge = PlacementCharge(model, word, decision, carry);
    word.Shown = kTrue;
    word.Carried = kFalse;
    if (IsSet(word.InList)) {
        word.InList = kFalse;
        model.WordsLeft -= 1;
    }
    if (gain > 0) AddScore(model, gain);
    if (charge > 0) ChargeScore(model, charge);
    word.X = CellX(model, decision.column);
    word.Y = CellY(model, decision.row);
    model.Dragging = kFalse;
    model.LastPlacedWord = index;
}

// Not carried, across; a board word returns to the list at a cost.
void Return(PuzzleModel& model, WordEntry& word, bool fromList) {
    word.Hovered = kFalse;
    word.Vertical = kFalse;
    word.Carried = kFalse;
    model.Dragging = kFalse;
    if (fromList) return;
    word.InList = kTrue;
    model.WordsLeft += 1;
    ChargeScore(model, kReturnCharge);
}

void PickUp(PuzzleModel& model, WordCarry& carry, int index, bool turned, WordMoveResult& result) {
    WordEntry& word = model.Words[static_cast<std::size_t>(index)];
    word.Carried = kTrue;
    result.leftBoard = !IsSet(word.InList);
    result.wasDown = IsSet(word.Vertical);
    if (result.leftBoard) {
        result.column = PlacedColumn(model, word);
        result.row = PlacedRow(model, word);
        TakeWordOut(model, word, result.column, result.row);
    }
    carry = {word.X, word.Y, result.leftBoard, result.wasDown, result.column, result.row};
    if (turned) word.Vertical = result.leftBoard ? ToFlag(!IsSet(word.Vertical)) : kTrue;
    SetCarriedSize(word);
    model.Dragging = kTrue;
}

// The letter keeps its cell: the word pivots about it.
void Turn(WordEntry& word, int letter) {
    const int length = Length(word);
    if (IsSet(word.Vertical)) {
        word.Vertical = kFalse;
        word.Width = kCellSize * length;
        word.Height = kCellSize;
        word.X -= kCellSize * letter;
        word.Y += kCellSize * letter;
    } else {
        word.Vertical = kTrue;
        word.Width = kCellSize;
        word.Height = kCellSize * length;
        word.X += kCellSize * letter;
        word.Y -= kCellSize * letter;
    }
}

// A board word back into its slot in its own direction, as if never picked up; a list word to the list.
void PutBack(PuzzleModel& model, const WordCarry& carry, WordEntry& word, bool fromList) {
    if (!fromList) {
        word.Vertical = ToFlag(carry.WasDown);
        if (carry.FromBoard && WordFitsAt(model, word, carry.Column, carry.Row)) {
            PutWordIn(model, word, carry.Column, carry.Row);
            word.X = CellX(model, carry.Column);
            word.Y = CellY(model, carry.Row);
            SetCarriedSize(word);
            word.Shown = kTrue;
            word.Carried = kFalse;
            model.Dragging = kFalse;
            return;
        }
    }
    Return(model, word, fromList);
}

void MoveToCell(const PuzzleModel& model, WordEntry& word, int column, int row) {
    const int lastColumn = std::max(0, model.GridColumns - word.Width / kCellSize);
    const int lastRow = std::max(0, model.GridRows - word.Height / kCellSize);
    word.X = CellX(model, std::clamp(column, 0, lastColumn));
    word.Y = CellY(model, std::clamp(row, 0, lastRow));
}

}  // namespace

int CarriedWord(const PuzzleModel& model) {
    if (!IsSet(model.Dragging)) return 0;
    for (int i = 1; i <= model.WordCount; ++i)
        if (IsSet(model.Words[static_cast<std::size_t>(i)].Carried)) return i;
    return 0;
}

DropDecision DecideDrop(const PuzzleModel& model, const WordEntry& word) {
    bool overGrid = false;
    for (int c = 0; c < model.GridColumns; ++c) {
        if (!Near(CellX(model, c), word.X)) continue;
        for (int r = 0; r < model.GridRows; ++r) {
            if (!Near(CellY(model, r), word.Y)) continue;
            overGrid = true;
            if (!WordFitsAt(model, word, c, r)) continue;
            const bool bonus = SlotIsBonus(model, word, c, r);
            const bool refused = bonus && !SlotMatchesSolution(model, word, c, r);
            return {refused ? DropOutcome::BonusRefused : DropOutcome::Placed, c, r, bonus,
                    IsSet(word.Vertical)};
        }
    }
    return {overGrid ? DropOutcome::NoFit : DropOutcome::OffGrid};
}

bool FirstFittingCell(const PuzzleModel& model, const WordEntry& word, int& column, int& row) {
    for (int c = 0; c < model.GridColumns; ++c) {
        for (int r = 0; r < model.GridRows; ++r) {
            if (!WordFitsAt(model, word, c, r)) continue;
            column = c;
            row = r;
            return true;
        }
    }
    return false;
}

int PlacedColumn(const PuzzleModel& model, const WordEntry& word) {
    return RoundHalfEven((word.X - BoardOriginX(model)) / static_cast<double>(kCellSize));
}

int PlacedRow(const PuzzleModel& model, const WordEntry& word) {
    return RoundHalfEven((word.Y - BoardOriginY(model)) / static_cast<double>(kCellSize));
}

WordMoveResult ApplyWordMove(PuzzleModel& model, WordCarry& carry, const WordMove& move) {
    WordMoveResult result;
    result.word = move.kind == WordMoveKind::PickUp ? move.word : CarriedWord(model);
    if (result.word < 1 || result.word > model.WordCount) return result;
    if (move.kind == WordMoveKind::PickUp && IsSet(model.Dragging)) return result;
    WordEntry& word = model.Words[static_cast<std::size_t>(result.word)];
    result.applied = true;
    result.fromList = IsSet(word.InList);
    switch (move.kind) {
        case WordMoveKind::PickUp:
            PickUp(model, carry, result.word, move.turned, result);
            break;
        case WordMoveKind::Turn:
            Turn(word, move.letter);
            break;
        case WordMoveKind::MoveToCell:
            MoveToCell(model, word, move.column, move.row);
            break;
        case WordMoveKind::Drop:
            result.drop = DecideDrop(model, word);
            // The try of a bonus slot is spent whatever the word.
            if (result.drop.bonusSlot) SpendBonusTry(model, word, result.drop.column, result.drop.row);
            if (result.drop.outcome == DropOutcome::Placed) {
                Place(model, carry, result.word, result.drop);
            } else if (result.drop.outcome != DropOutcome::NoFit) {
                Return(model, word, result.fromList);
            }
            break;
        case WordMoveKind::SendBack:
            Return(model, word, result.fromList);
            break;
        case WordMoveKind::PutBack:
            PutBack(model, carry, word, result.fromList);
            break;
    }
    return result;
}
