#pragma once
// What keyboard play says with the Speak option on. The play screen calls these where it shows a focus
// or the outcome of a word move, so the spoken and the shown game stay one.
#include "engine/word_move_rules.h"

// A word of the list or of the grid under the keyboard focus.
void SayWordFocus(int index);
// A word picked up and laid at (column, row) of the grid.
void SayPickUp(int index, int column, int row);
// The carried word's cell after a key moved or turned it.
void SayCarry(int column, int row, bool turned);
// A drop or a send-back by key: scoreBefore is the score before the move.
void SayDropOutcome(const WordMoveResult& result, int scoreBefore);
// The grid's row (an across word) or column (a down word) through the carried word, else through the
// focused word; nothing for a word in the list.
void SayLineThrough(int index);
