#pragma once
// What play says with the Speak option on, for the keys and the pointer alike. The play screen calls these
// where it shows a focus or the outcome of a word move, so the spoken and the shown game stay one.
#include "engine/word_move_rules.h"

// A word of the list or of the grid under the keyboard focus.
void SayWordFocus(int index);
// A word just picked up, and its cell when it lies over the grid.
void SayPickUp(int index);
// The carried word's cell after a move or a turn: the cell a drop would take, else the nearest one.
void SayCarry(bool turned);
// The pointer's carried word: said only when it reaches another cell, not for every pointer event.
void SayCarryOnNewCell();
// A drop or a send-back: scoreBefore is the score before the move.
void SayDropOutcome(const WordMoveResult& result, int scoreBefore);
// The grid's row (an across word) or column (a down word) through the carried word, else through the
// focused word; nothing for a word in the list.
void SayLineThrough(int index);
