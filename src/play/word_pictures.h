#pragma once
// A word's picture as the player sees it: board tiles, or the list's small tiles.
#include "engine/puzzle.h"

// Draws the word's letters into DragBitmap (sized Width x Height): board tiles, or list tiles for an
// across list word; highlighted or plain.
void BuildWordPicture(const WordEntry& word, bool highlighted);
// The carried picture (DragSprite) to (x, y): what it covered put back, what it covers now kept, shown.
void MoveCarriedPicture(int x, int y);
