#pragma once
// The keyboard focus among the buttons of the topmost dialog window, left to right and top to bottom: Left
// and Right move it (Tab too where no text field takes Tab), Space clicks the focused button. Drawn with
// the buttons' hover art; the pointer's hover takes it away. Enter and Escape keep their own rules.

#include "render/buttons.h"

// The window's buttons of ButtonSheet, or of the wide ButtonSheet2, as the button rules take them.
ButtonTable DialogButtonTable(int slot, bool wide);

// Returns whether the key was used. fieldFocused: a text field of the window has the focus (Tab and Space
// are then the field's).
bool DialogFocusKey(int slot, int keyCode, int shift, bool fieldFocused);
