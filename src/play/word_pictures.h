#pragma once
// A word's picture as the player sees it: board tiles, or the list's small tiles.

// Draws Words(index)'s letters into DragBitmap (sized as its view): board tiles, or list tiles for an
// across list word; highlighted or plain.
void BuildWordPicture(int index, bool highlighted);
// The carried picture (DragSprite) to (x, y): what it covered put back, what it covers now kept, shown.
void MoveCarriedPicture(int x, int y);
