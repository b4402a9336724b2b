#pragma once
// The keyboard focus among the buttons, check boxes and sliders of the topmost window, top to
// bottom and left to right: Tab, Shift+Tab and the arrows move it (Tab only where no text field takes it),
// Space clicks the focused button or toggles the focused box, and on a slider Left / Right move it by its
// small change and Page Up / Page Down by its large one. Buttons and sliders show it with their hover art,
// a box with a mark round it; the pointer's next move takes it away. Enter and Escape keep their own rules.

#include "render/buttons.h"

// The window's buttons of ButtonSheet, or of the wide ButtonSheet2, as the button rules take them.
ButtonTable WindowButtonTable(int slot, bool wide);

// Returns whether the key was used. fieldFocused: a text field of the window has the focus (Tab and Space
// are then the field's).
bool WindowFocusKey(int slot, int keyCode, int shift, bool fieldFocused);
// Enter with the keyboard focus shown on a button clicks it, as Space does; false when the focus is not on
// a button.
bool WindowFocusEnter(int slot);
// The focus shown on the window's button of this kind, as a window opens with its default lit.
void WindowFocusShowOn(int slot, int kind);
// The pointer moved over the window of slot: the box's focus mark goes (buttons and knobs follow the
// pointer's hover themselves).
void WindowFocusPointerMoved(int slot);
