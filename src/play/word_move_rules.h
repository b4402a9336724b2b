#pragma once
// Word moves without pixels: deciding where a carried word goes and what the move scores, and applying a
// move to the puzzle model. The pointer handlers (word_moves.cpp, word_drop.cpp) decide, apply, then show;
// a keyboard move or a continued game can call the same rules.
#include "engine/puzzle.h"

enum class DropOutcome {
    Placed,        // the word goes into the slot
    NoFit,         // over the grid, but no slot near the corner takes it
    BonusRefused,  // the first slot is a running bonus word and the word is not its solution
    OffGrid,       // nowhere near the grid: the word flies back
};

struct DropDecision {
    DropOutcome outcome = DropOutcome::OffGrid;
    int column = 0;
    int row = 0;
    bool bonusSlot = false;  // the slot glows: the try is spent whatever the word
};

// Column by column, row by row, the first cell whose corner lies strictly within kSnapTolerance pixels of
// the word's corner (X, Y) and where the word fits. Changes nothing.
DropDecision DecideDrop(const WordEntry& word);

// Points a placement gains: from the list 10, 100 into a bonus slot; a board word gains 100 for a bonus
// slot only.
int32_t PlacementGain(const WordEntry& word, const DropDecision& decision);
// Points a placement costs: a board word put down anywhere but where it was picked costs 10.
int32_t PlacementCharge(const WordEntry& word, const DropDecision& decision, int pickX, int pickY);
constexpr int32_t kReturnCharge = 20;  // a board word flown back to the list

// A bonus slot's try: its cells lose one glow and the level one bonus word.
void SpendBonusTry(const WordEntry& word, int column, int row);
// The carried word Words(index) goes into the decided slot: letters, list, counts, scores, place.
void ApplyPlacement(int index, const DropDecision& decision);
// The carried word is back: not carried, across; a board word returns to the list at a cost.
void ApplyReturn(WordEntry& word, bool fromList);
// The highlighted word Words(index) is picked up under the pointer: out of the board layers when it lay
// there, turned when picked with the right button, sized and placed for carrying.
void ApplyPickUp(int index, int button, float x, float y);
// The carried word turns about the letter under the pointer.
void ApplyTurn(WordEntry& word, float x, float y);
