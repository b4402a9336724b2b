#pragma once
// The player's side of the puzzle: words are highlighted under the pointer, picked out of the list or off
// the board, carried (click to carry), turned, and dropped into the first fitting slot near the pointer,
// or they fly back to the list.
#include <cstdint>

#include "engine/flags.h"
#include "engine/puzzle.h"

struct WordMoveState {
    Flag DropArmed = kFalse;  // the next left release drops the carried word
    int32_t PickX = 0;        // the carried word's place when it was picked
    int32_t PickY = 0;
};
inline WordMoveState WordMoves;
// Clicks on the play screen since the game started.
inline int32_t PlayClicks = 0;

constexpr int kSnapTolerance = 20;
constexpr int kReturnX = 480;
constexpr int kReturnY = 275;

// The carried word's index, 0 when none.
int CarriedWord();
// Inclusive on all four edges.
bool PointerInWord(const WordEntry& word, float x, float y);

// Draws the word's letters into DragBitmap (sized Width x Height): board tiles, or list tiles for an
// across list word; highlighted or plain.
void BuildWordPicture(const WordEntry& word, bool highlighted);

// Pointer moved with nothing carried and no button held.
void UpdateHighlight(float x, float y);
// Only Words(index) highlighted (0: none), as the pointer's highlight draws it.
void SetHighlightedWord(int index);
// Picks up Words(index) as a press of the button at (x, y) over it does: sound, list, carried picture.
void PickUpWord(int index, int button, float x, float y);
// Press: picks up the highlighted word under the pointer, or turns the carried word (right button).
// Returns whether a word is carried afterwards (the press then goes no further).
bool PickUpOrTurn(int button, float x, float y);
// The carried word's corner to (x, y), its picture with it.
void MoveCarriedWordTo(int x, int y);
// Pointer moved while a word is carried.
void CarryWord(float x, float y);
// Release while a word is carried.
void DropWord(int button, float x, float y);
// The carried word Words(index) is put down where it lies: placed, refused or flown back.
void PutDownCarriedWord(int index);
// The carried word flies back where it came from, as a drop off the grid sends it.
void SendCarriedWordBack();
// Right press or Space while carrying: the letter under the pointer stays where it is.
void TurnCarriedWord(float x, float y);
