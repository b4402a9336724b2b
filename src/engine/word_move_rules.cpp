#include "engine/word_move_rules.h"

#include <algorithm>

#include "engine/fit_rules.h"
#include "engine/flags.h"
#include "engine/scoring.h"

namespace {

int Length(const WordEntry& word) { return static_cast<int>(word.Text.size()); }

// Points a placement gains: from the list 10, 100 into a bonus slot; a board word gains 100 for a bonus
// slot only.
int32_t PlacementGain(const WordEntry& word, const DropDecision& decision) {
    if (IsSet(word.InList)) return decision.bonusSlot ? 100 : 10;
    return decision.bonusSlot ? 100 : 0;
}

// Points a placement costs: a board word put down in any slot but the one it was picked from costs 10.
// Turned at its own corner it lies in the crossing slot, which is another one.
int32_t PlacementCharge(const WordEntry& word, const DropDecision& decision, const WordCarry& carry) {
    if (IsSet(word.InList)) return 0;
    const bool sameSlot =
        decision.column == carry.Column && decision.row == carry.Row && decision.vertical == carry.WasDown;
    return sameSlot ? 0 : 10;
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

// The word lies in its slot from (column, row), no longer carried.
void LayDown(PuzzleModel& model, WordEntry& word, int column, int row) {
    PutWordIn(model, word, column, row);
    word.Column = column;
    word.Row = row;
    word.Carried = kFalse;
    model.Dragging = kFalse;
}

void Place(PuzzleModel& model, const WordCarry& carry, int index, const DropDecision& decision) {
    WordEntry& word = model.Words[static_cast<std::size_t>(index)];
    const int32_t gain = PlacementGain(word, decision);
    const int32_t charge = PlacementCharge(word, decision, carry);
    LayDown(model, word, decision.column, decision.row);
    if (IsSet(word.InList)) {
        word.InList = kFalse;
        model.WordsLeft -= 1;
    }
    if (gain > 0) AddScore(model, gain);
    if (charge > 0) ChargeScore(model, charge);
    model.LastPlacedWord = index;
}

// Not carried, across, in the list; a board word returns to the list at a cost.
void Return(PuzzleModel& model, WordEntry& word, bool fromList) {
    word.Vertical = kFalse;
    word.Carried = kFalse;
    word.Column = kNoCell;
    word.Row = kNoCell;
    model.Dragging = kFalse;
    if (fromList) return;
    word.InList = kTrue;
    model.WordsLeft += 1;
    ChargeScore(model, kReturnCharge);
}

// A board word is lifted over the slot it leaves; a list word is over no cell yet.
void PickUp(PuzzleModel& model, WordCarry& carry, WordEntry& word, bool turned, WordMoveResult& result) {
    word.Carried = kTrue;
    result.leftBoard = !IsSet(word.InList);
    result.wasDown = IsSet(word.Vertical);
    if (result.leftBoard) {
        result.column = word.Column;
        result.row = word.Row;
        TakeWordOut(model, word, result.column, result.row);
    } else {
        word.Column = kNoCell;
        word.Row = kNoCell;
    }
    carry = {result.leftBoard, result.wasDown, result.column, result.row};
    if (turned) word.Vertical = result.leftBoard ? ToFlag(!IsSet(word.Vertical)) : kTrue;
    model.Dragging = kTrue;
}

// The letter keeps its cell: the word pivots about it.
void Turn(WordEntry& word, int letter) {
    const int toAcross = IsSet(word.Vertical) ? 1 : -1;
    word.Vertical = ToFlag(!IsSet(word.Vertical));
    if (!HasCell(word)) return;
    word.Column -= toAcross * letter;
    word.Row += toAcross * letter;
}

// A board word back into its slot in its own direction, as if never picked up; a list word to the list.
void PutBack(PuzzleModel& model, const WordCarry& carry, WordEntry& word, bool fromList) {
    if (!fromList) {
        word.Vertical = ToFlag(carry.WasDown);
        if (carry.FromBoard && WordFitsAt(model, word, carry.Column, carry.Row)) {
            LayDown(model, word, carry.Column, carry.Row);
            return;
        }
    }
    Return(model, word, fromList);
}

// The whole word stays on the grid.
void MoveToCell(const PuzzleModel& model, WordEntry& word, int column, int row) {
    const int down = IsSet(word.Vertical) ? 1 : 0;
    const int lastColumn = std::max(0, model.GridColumns - (down ? 1 : Length(word)));
    const int lastRow = std::max(0, model.GridRows - (down ? Length(word) : 1));
    word.Column = std::clamp(column, 0, lastColumn);
    word.Row = std::clamp(row, 0, lastRow);
}

CellBlock OwnCell(const WordEntry& word) {
    if (!HasCell(word)) return {};
    return {word.Column, word.Row, 1, 1};
}

}  // namespace

int CarriedWord(const PuzzleModel& model) {
    if (!IsSet(model.Dragging)) return 0;
    for (int i = 1; i <= model.WordCount; ++i)
        if (IsSet(model.Words[static_cast<std::size_t>(i)].Carried)) return i;
    return 0;
}

DropDecision DecideDrop(const PuzzleModel& model, const WordEntry& word, const CellBlock& near) {
    bool overGrid = false;
    const int firstColumn = std::max(near.column, 0);
    const int endColumn = std::min(near.column + near.columns, model.GridColumns);
    const int firstRow = std::max(near.row, 0);
    const int endRow = std::min(near.row + near.rows, model.GridRows);
    for (int c = firstColumn; c < endColumn; ++c) {
        for (int r = firstRow; r < endRow; ++r) {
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
            PickUp(model, carry, word, move.turned, result);
            break;
        case WordMoveKind::Turn:
            Turn(word, move.letter);
            break;
        case WordMoveKind::MoveToCell:
            MoveToCell(model, word, move.column, move.row);
            break;
        case WordMoveKind::Drop:
            result.drop = DecideDrop(model, word, move.atOwnCell ? OwnCell(word) : move.near);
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
