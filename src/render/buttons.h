#pragma once
// Push buttons drawn from a sheet with three cells per button: 3k + 1 normal, 3k + 2 hover, 3k + 3
// pressed (cells counted from 1). Flags are -1 true / 0 false.
#include <cstdint>

#include "engine/flags.h"
#include "render/sprite_bitmaps.h"

struct ButtonEntry {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    Flag Highlighted = kFalse;
    Flag Pressed = kFalse;
    Flag Clicked = kFalse;
    Flag Selected = kFalse;
    Flag InUse = kFalse;
};

// The button's rightmost column (X + Width) and bottom row are outside it.
bool ButtonHit(const ButtonEntry& button, float x, float y);

// Draws a cell of the sheet at the button's place on the window (screen and persistent image), and into
// BackBuffer too when asked.
void DrawButtonCell(cSpriteBitmaps& sheet, const ButtonEntry& button, int cell, bool alsoBackBuffer);
