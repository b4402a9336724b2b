#pragma once
// The main window's events, as the game's handlers receive them. Buttons: 1 left, 2 right, 4 middle
// (for MouseMove the set of held buttons); shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in picture pixels.
// Key codes are the classic virtual-key codes (8 Backspace, 9 Tab, 13 Enter, 27 Escape, 32 Space,
// 65..90 letters); KeyPress receives Windows-1252 character codes.

namespace platform {

class FormEvents {
  public:
    virtual ~FormEvents() = default;
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    // The mouse wheel turned with the pointer at (x, y): notches > 0 away from the user, < 0 towards.
    virtual void Form_MouseWheel(int /*notches*/, float /*x*/, float /*y*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    // The window gained or lost the focus, or was minimised.
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // The user or the system asked the window to close.
    virtual void CloseRequested() {}
};

}  // namespace platform
