#pragma once
// The two full-screen transitions between screens. Both draw on the window's screen and persistent
// image in 400 steps of msPerStep each, and finish without pausing once WaitAbort is set. A step is drawn
// only when the display can show it, together with what the steps skipped since the last one changed.
// With Reduce Motion on, a transition is a cut to its last step.
#include "platform/canvas.h"
#include "render/bitmap.h"

// Column 0 of the splash picture: the colour of the closing curtain.
inline cBitmap CurtainColumn;

// The source picture (800 x 600) opens from the middle, its 27-pixel edge strips moving outwards.
void RevealScreen(const platform::Canvas& source, int msPerStep);
// The curtain closes from both sides to the middle, the source's edge strips riding on its edges.
void CoverScreen(const platform::Canvas& source, int msPerStep);

// Draws what steps first..last of each transition change, as if each had been drawn in turn.
void DrawRevealSteps(platform::Canvas& dest, const platform::Canvas& source, int first, int last);
void DrawCoverSteps(platform::Canvas& dest, const platform::Canvas& source, const platform::Canvas& curtain,
                    int first, int last);
