#pragma once
#include "shell/shell_state.h"
// The keyboard focus of the main window's screens: Tab and the arrows move it between the play screen's
// word stops (the list, the placed words) and the buttons; Enter picks up or clicks what it is on; while a
// word is carried the keys go to the play screen. The focus is drawn only after a focus key and is hidden
// by the next pointer move.
// Only keys the game leaves unused otherwise are taken; the caller hands keys here only while no
// window is open.

// A key for the focus; a key used is set to 0. Returns true when a button was clicked and waits for the
// dispatcher, as after a pointer click.
bool KeyboardFocusKeyDown(int& keyCode, int shift);
// The pointer moved: the focus is no longer shown (the pointer's own hover redraws what it covered).
void KeyboardFocusPointerMoved();
// The character of a Space key the focus used arrives too: true when keyAscii is that one (it is dropped).
bool KeyboardFocusTakesCharacter(int keyAscii);
// A window opens over the screen: the focus is no longer drawn (the window holds the keys), and once the
// level is solved it waits on the next level's first list word.
void KeyboardFocusBehindWindow();
FocusStop KeyboardFocusCurrent();
bool KeyboardFocusShown();
