#pragma once
// The player's side of the puzzle: words are highlighted under the pointer, picked out of the list or off
// the board, carried (click to carry), turned, and dropped into the first fitting slot near the pointer,
// or they fly back to the list. The pointer and the keys describe each move as a WordMove; the rules
// apply it, and these functions show and sound what it did.
#include "engine/flags.h"
#include "engine/puzzle.h"
#include "engine/word_move_rules.h"
#include "play/play_state.h"

// The carried word's index, 0 when none.
int CarriedWord();
// Inclusive on all four edges.
bool PointerInWord(const WordView& word, float x, float y);

// Pointer moved with nothing carried and no button held.
void UpdateHighlight(float x, float y);
// Only Words(index) highlighted (0: none), as the pointer's highlight draws it.
void SetHighlightedWord(int index);

// The drop of Words(index) where its picture lies: the cells near its corner.
WordMove DropWhereShown(int index);
// Applies a move to the game's model and shows it: sounds, list, board, the carried picture, the flight
// back and the score. A pick-up shows the carried word where it lies; the pointer and the keys use
// ApplyGameWordMove and ShowPickUp instead, placing the word between the two.
WordMoveResult MakeWordMove(const WordMove& move);
// The picture of a word just picked up, at its corner: the slot it left, the list, the sound.
void ShowPickUp(const WordMoveResult& picked, bool turned);
// Right press or Space while carrying: the letter under the pointer stays where it is.
void TurnCarriedWordAt(float x, float y);

// Press: picks up the highlighted word under the pointer, or turns the carried word (right button).
// Returns whether a word is carried afterwards (the press then goes no further).
bool PickUpOrTurn(int button, float x, float y);
// The carried word's corner to (x, y), its picture with it.
void MoveCarriedWordTo(int x, int y);
// Pointer moved while a word is carried.
void CarryWord(float x, float y);
// Release while a word is carried.
void DropWord(int button, float x, float y);
