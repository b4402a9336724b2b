#pragma once
// Word moves by keys. The carried word steps cell by cell over the grid; picking up, turning, putting down
// and sending back go through the same rules, sounds and pictures as the pointer's moves, so a move scores
// the same whichever way it was made.

// Picks up Words(index) (from the list or the board) as a left press does, or a right press when turned,
// and lays it on the grid at the first cell where it fits (column by column), else at the grid's centre.
void KeyPickUpWord(int index, bool turned);
// The carried word moves by whole cells and stays on the grid.
void KeyMoveCarriedWord(int columns, int rows);
// The carried word turns about its first letter and stays on the grid.
void KeyTurnCarriedWord();
// The carried word is put down where it lies, as a click there does.
void KeyDropCarriedWord();
// The carried word flies back where it came from, as a drop off the grid sends it.
void KeySendCarriedWordBack();

// A key while a word is carried, beside the pointer's press, move and release: the arrows move it by a
// cell, Space turns it about its first letter (only while the keyboard focus is shown: else Space turns
// it about the pointer's letter), Enter puts it down, Escape sends it back. False for other keys.
bool CarriedWordKeyDown(int keyCode, bool focusShown);
