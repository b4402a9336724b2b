#pragma once
// The game's word moves with their views: the rules decide in cells, and the words' pictures follow here
// in pixels, so that every road a move takes (pointer, keys, closing) leaves the screen's view in step.
#include "engine/word_move_rules.h"
#include "play/play_state.h"

// Applies a move to the game's model and moves the word's view with it. Nothing is drawn.
WordMoveResult ApplyGameWordMove(const WordMove& move);
// A placed word's view over its cells, on screen.
void ShowInCells(int index);
// A continued game's placed words over their cells; nothing highlighted.
void ShowBoardWords();
