#pragma once
// Pointer and keys while a window (slot 0 or 1) is open: only the topmost window's widgets react,
// nothing outside the windows does. A pressed button, Enter or Escape only posts its command for its window;
// the shell takes it on its next tick and hands it to that window's handler.
#include <optional>

#include "window_kit/window_stack.h"

// Each pointer handler returns false when no window is open (the event is not the windows').
// A press that no widget takes returns false too, so the caller can start the whole-window drag.
bool WindowMouseDown(int button, float x, float y);
bool WindowMouseMove(int buttons, float x, float y);
bool WindowMouseUp(int button, float x, float y);
// Posts a clicked button's command for the topmost window, unless one is waiting already.
bool WindowClick();
// The waiting command, which is then no longer waiting.
std::optional<WindowCommand> TakeWindowCommand();
bool WindowDblClick(float x, float y);

// Escape, Backspace, Enter and Tab in the topmost window; the arrows, the page keys, Space and a Tab no
// text field takes move the keyboard focus among its widgets or work the focused one
// (window_kit/window_focus).
void WindowKeyDown(int keyCode, int shift);
// A typed character (code 32 and above) into the focused text field.
void WindowKeyPress(int keyAscii);
