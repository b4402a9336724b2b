#pragma once
// Push buttons drawn from a sheet with three cells per button: 3k + 1 normal, 3k + 2 hover, 3k + 3
// pressed (cells counted from 1). Flags are -1 true / 0 false. The same rules serve the screen buttons, the
// menu's game-mode buttons and the window buttons; for a window table the index k is the button's kind.
#include <cstdint>
#include <span>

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
// Text fields, check boxes and sliders: their right column (x + width) and bottom row are inside.
bool WidgetHit(int x0, int y0, int width, int height, float x, float y);

// Draws a cell of the sheet at the button's place on the window (screen and persistent image), and into
// BackBuffer too when asked.
void DrawButtonCell(cSpriteBitmaps& sheet, const ButtonEntry& button, int cell, bool alsoBackBuffer);

// One table of buttons on one sheet. honourSelected: a Selected button stays pressed and does not react.
struct ButtonTable {
    std::span<ButtonEntry> buttons;
    cSpriteBitmaps& sheet;
    bool honourSelected = false;
};

// A press on an in-use button: drawn pressed, the click sound, a 100 ms hold. Returns whether one took it.
bool PressButtonIn(ButtonTable table, float x, float y);
// Hover (no mouse button down) or the held button following the pointer.
void HoverButtonsIn(ButtonTable table, float x, float y, bool anyButtonDown);
// The release of the pressed button: Clicked when over it and released with the left button (the click
// event follows only a left release, so any other release must not leave it armed). Returns whether a
// pressed button was found.
bool ReleaseButtonIn(ButtonTable table, float x, float y, bool leftButton);
// The button at index is in use and reacts (a Selected one does not where the table honours it).
bool ButtonReacts(ButtonTable table, int index);
// The keyboard focus on a reacting button: drawn with its hover cell (normal again when it leaves).
void ShowButtonFocus(ButtonTable table, int index, bool focused);
// A key clicks a reacting button: pressed with the click sound and hold of a pointer press, then Clicked
// and drawn normal (the focus leaves it), for the dispatcher as a pointer click leaves it.
void ClickButtonByKey(ButtonTable table, int index);
// The first in-use clicked button, its Clicked cleared; -1 when none.
int TakeClickedButton(std::span<ButtonEntry> buttons);
bool AnyButtonClicked(std::span<const ButtonEntry> buttons);
