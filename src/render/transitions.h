#pragma once
// The two full-screen transitions between screens. Both draw on the window's screen and persistent
// image in 400 steps of msPerStep each, and finish without pausing once WaitAbort is set.
#include "platform/canvas.h"
#include "render/bitmap.h"

// Column 0 of the splash picture: the colour of the closing curtain.
inline cBitmap CurtainColumn;

// The source picture (800 x 600) opens from the middle, its 27-pixel edge strips moving outwards.
void RevealScreen(const platform::Canvas& source, int msPerStep);
// The curtain closes from both sides to the middle, the source's edge strips riding on its edges.
void CoverScreen(const platform::Canvas& source, int msPerStep);
