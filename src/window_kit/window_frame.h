#pragma once
// The look of the game's windows on any picture: the parchment tiles inside and the gold frame round the
// edge. The windows and the meaning bubble are drawn with it.
#include "platform/canvas.h"
#include "render/bitmap.h"

inline constexpr int kWindowFrame = 27;  // frame pieces are 27 pixels thick

// The window interior tile, loaded with the rest of the window art.
inline cBitmap WindowBackground;

void DrawWindowFrame(platform::Canvas& dc, int width, int height);
// Lays the interior tiles again over the rows top to top + height, between the side frames: a line written
// there is gone.
void ClearWindowInterior(platform::Canvas& dc, int width, int top, int height);
