#pragma once
// The program-wide pictures and sheets, created once at start-up and kept until the program ends.
#include "render/bitmap.h"
#include "render/sprite_bitmaps.h"

// The off-screen image of the whole window; every picture is composed here first.
inline cBitmap BackBuffer;
inline cBitmap MiscBitmap;
// Board letters (23 x 23 cells) and word-list letters (17 x 17 cells).
inline cSpriteBitmaps TileSheet;
inline cSpriteBitmaps SmallTileSheet;

// Copies a rectangle of BackBuffer to the window: its persistent image and the screen.
void CopyToWindow(int x, int y, int width, int height);
