#pragma once
// The current screen's buttons and the menu's game-mode buttons: hover, press, release and click.
#include <array>

#include "render/buttons.h"
#include "render/screen_button_ids.h"
#include "render/sprite_bitmaps.h"

inline std::array<ButtonEntry, 7> ScreenButtons;
inline std::array<ButtonEntry, kModeButtonCount> ModeButtons;
// Loaded per screen.
inline cSpriteBitmaps ScreenButtonSheet;
inline cSpriteBitmaps ModeButtonSheet;

// The two tables as the button rules take them: the screen's honours Selected, the modes' does not.
ButtonTable ScreenButtonTable();
ButtonTable ModeButtonTable();

// A press on an in-use button (screen buttons that are not Selected, then mode buttons): draws it pressed,
// plays the click, holds 100 ms. Returns whether a button took the press.
bool PressScreenButton(float x, float y);
// Hover (no mouse button down) or the held button following the pointer.
void HoverScreenButtons(float x, float y, bool anyButtonDown);
// The release of a pressed button: Clicked when released over it with the left button, drawn normal again.
void ReleaseScreenButton(float x, float y, bool leftButton);
// Some in-use button has been clicked and waits for the dispatcher.
bool ScreenButtonClicked();
// Takes every screen and mode button out of use.
void ClearScreenButtons();
