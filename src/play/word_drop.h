#pragma once
// Putting a carried word down and sending it back, as the player sees and hears them: the word in its
// slot, a refused bonus slot, the flight back to the list, the list and the score.
#include "engine/word_move_rules.h"

// Where a board word sent back to the list flies to.
constexpr int kReturnX = 480;
constexpr int kReturnY = 275;
// After the rules applied a Drop.
void ShowDrop(const WordMoveResult& dropped);
// After the rules applied a SendBack.
void ShowSentBack(const WordMoveResult& sent);
