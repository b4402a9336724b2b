#pragma once
// The meaning bubble's picture: a small panel with the window frame, the word and its part of speech, up to
// three lines of meaning and the source. It lies on top of BackBuffer like the carried word: what it covers
// is kept and put back when it goes, drawing underneath lifts it (render/overlays.h), and it goes before a
// window opens, so it never leaves a trace.
#include "engine/meaning_text.h"
#include "render/bitmap.h"
#include "render/sprite.h"

inline constexpr int kMeaningBubbleTextWidth = 260;

// The bubble's lines in the text font at the bubble's width (needs the font's widths loaded);
// `korvane --define` prints the same lines.
MeaningText MeaningBubbleText(const MeaningLookup& lookup);

struct MeaningBubblePicture {
    cBitmap Picture;
    cEasySprite Sprite;
    bool Shown = false;
};
inline MeaningBubblePicture MeaningBubble;

// Shows the bubble beside the rectangle of the word it explains (below it, else above it), inside the
// window; an earlier bubble goes first.
void ShowMeaningBubble(const MeaningText& text, int wordX, int wordY, int wordWidth, int wordHeight);
// Takes the bubble off the picture; nothing happens when none is shown.
void HideMeaningBubble();
