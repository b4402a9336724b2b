/*
 * Turns pointer and key events into widget changes in the topmost window. A press is offered in
 * turn to the frame band (which starts a drag), the sliders, the text fields, the check boxes and
 * the buttons. A move either drags the window or updates hovers. A release either ends a drag,
 * shifting every widget by the total move, or releases the sliders and buttons. Commands are never
 * run here: Post keeps one in Windows().Pending until TakeWindowCommand hands it out. Key code
 * treats each field's text as ending in a one-character caret "|".
 */
#include "window_kit/window_input.h"

#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "platform/key_codes.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "window_kit/button_kinds.h"
#include "window_kit/window_focus.h"
#include "window_kit/window_sliders.h"
#include "window_kit/window_slots.h"

namespace {

// A one-button window acts on any command; Enter gives it the cancel value.
constexpr int32_t kAnyButtonCommand = kCommandCancel;
constexpr int kGrabMargin = 10;  // the grab point never comes closer than this to a window's edge

std::size_t At(int index) { return static_cast<std::size_t>(index); }
cEasySprite& Window(int slot) { return WindowSprites[At(slot)]; }

// True only inside the window's rectangle and within kFrameBand of some edge; the right and bottom
// edges count as inside.
bool InFrameBand(const cEasySprite& w, float x, float y) {
    const float left = static_cast<float>(w.X());
    const float top = static_cast<float>(w.Y());
    const float right = left + static_cast<float>(w.Width());
    const float bottom = top + static_cast<float>(w.Height());
    if (x < left || y < top || x > right || y > bottom) return false;
    return x < left + kFrameBand || y < top + kFrameBand || x > right - kFrameBand || y > bottom - kFrameBand;
}

ButtonTable WindowButtons(int slot) { return WindowButtonTable(slot, false); }
ButtonTable WideButtons(int slot) { return WindowButtonTable(slot, true); }

// Passes a copy of the field's current text back to SetTextFieldText, so the field is repainted
// with its present Focused flag.
void RedrawField(int slot, int index) {
    TextFieldEntry& field = TextFields[At(slot)][At(index)];
    std::string text = field.Text;
    SetTextFieldText(slot, index, text, true);
}

void SetFocus(int slot, int index, bool focused) {
    TextFields[At(slot)][At(index)].Focused = ToFlag(focused);
    RedrawField(slot, index);
}

// The first in-use field marked focused, or -1 when none is.
int FocusedField(int slot) {
    for (int i = 0; i < kTextFieldsPerSlot; ++i) {
        const TextFieldEntry& f = TextFields[At(slot)][At(i)];
        if (IsSet(f.InUse) && IsSet(f.Focused)) return i;
    }
    return -1;
}

// A press on an unfocused field focuses it; any other press takes the focus from every field and goes on.
bool PressTextFields(int slot, float x, float y) {
    auto& fields = TextFields[At(slot)];
    int pressed = -1;
    // Only an unfocused field can be pressed. A press on the field that already has the focus
    // leaves pressed at -1, so the second loop takes the focus from it and the press falls through
    // to the other widgets.
    for (int i = 0; i < kTextFieldsPerSlot && pressed < 0; ++i) {
        const TextFieldEntry& f = fields[At(i)];
        if (IsSet(f.InUse) && !IsSet(f.Focused) && WidgetHit(f.AbsX, f.AbsY, f.Width, f.Height, x, y))
            pressed = i;
    }
    for (int i = 0; i < kTextFieldsPerSlot; ++i) {
        const TextFieldEntry& f = fields[At(i)];
        if (!IsSet(f.InUse)) continue;
        if (i == pressed) {
            SetFocus(slot, i, true);
        } else if (IsSet(f.Focused)) {
            SetFocus(slot, i, false);
        }
    }
    return pressed >= 0;
}

// Only the first in-use box under the pointer toggles; it is redrawn and plays the click.
bool PressCheckBoxes(int slot, float x, float y) {
    for (int i = 0; i < kCheckBoxesPerSlot; ++i) {
        const CheckBoxEntry& box = CheckBoxes[At(slot)][At(i)];
        if (!IsSet(box.InUse) || !WidgetHit(box.AbsX, box.AbsY, box.Width, box.Height, x, y)) continue;
        SetCheckBox(slot, i, !IsSet(box.Checked), true);
        PlaySample(kSoundCheckBox);
        return true;
    }
    return false;
}

// New position along one axis, sliding the grab point when the pointer goes past the window's limits.
int DragAlong(float pointer, int& grab, int current, int size, int limit) {
    // Example: grab 40, size 300, limit 800, pointer at 20. pos is -20, so it is clamped to 0 and
    // grab becomes 20; the window then follows at once when the pointer comes back, instead of
    // waiting until x reaches 40. Past the far limit, grab becomes the pointer's offset from the
    // current position. Both margins then keep grab within 10 and size - 10.
    const int p = RoundHalfEven(pointer);
    int pos = p - grab;
    if (pos < 0) {
        grab = p;
        pos = 0;
    }
    grab = std::max(grab, kGrabMargin);
    if (pos > limit - size) {
        grab = p - current;
        pos = limit - size;
    }
    grab = std::min(grab, size - kGrabMargin);
    return pos;
}

// The widgets of a dragged window follow it once the drag ends.
void ShiftWidgets(int slot, int dx, int dy) {
    for (ButtonEntry& b : Buttons[At(slot)]) {
        if (IsSet(b.InUse)) b.X += dx, b.Y += dy;
    }
    for (ButtonEntry& b : Buttons2[At(slot)]) {
        if (IsSet(b.InUse)) b.X += dx, b.Y += dy;
    }
    for (TextFieldEntry& f : TextFields[At(slot)]) {
        if (IsSet(f.InUse)) f.AbsX += dx, f.AbsY += dy;
    }
    for (CheckBoxEntry& c : CheckBoxes[At(slot)]) {
        if (IsSet(c.InUse)) c.AbsX += dx, c.AbsY += dy;
    }
    for (SliderEntry& s : Sliders[At(slot)]) {
        if (IsSet(s.InUse)) s.AbsX += dx, s.AbsY += dy;
    }
}

// Counts only the narrow buttons of Buttons, not those of Buttons2.
int ButtonsInUse(int slot) {
    return static_cast<int>(std::count_if(Buttons[At(slot)].begin(), Buttons[At(slot)].end(),
                                          [](const ButtonEntry& b) { return IsSet(b.InUse); }));
}

// Buttons is indexed by kind, so the entry at a kind's index is that kind's button.
bool KindInUse(int slot, int kind) { return IsSet(Buttons[At(slot)][At(kind)].InUse); }

// A command waits for the shell's next tick; one waiting is never replaced.
void Post(int slot, int32_t command) {
    if (!Windows().Pending) Windows().Pending = WindowCommand{slot, command};
}

// Enter or Tab with a focused field: the next in-use field takes the focus, wrapping round.
void MoveFocus(int slot, int from) {
    auto& fields = TextFields[At(slot)];
    int to = -1;
    // Searches forward from the field after from, then wraps round from 0. With a single in-use
    // field, to stays -1 and the focus stays put.
    for (int i = from + 1; i < kTextFieldsPerSlot && to < 0; ++i) {
        if (IsSet(fields[At(i)].InUse) && !IsSet(fields[At(i)].Focused)) to = i;
    }
    for (int i = 0; i < from && to < 0; ++i) {
        if (IsSet(fields[At(i)].InUse) && !IsSet(fields[At(i)].Focused)) to = i;
    }
    if (to < 0) return;
    SetFocus(slot, to, true);
    SetFocus(slot, from, false);
}

// With no focused field, Tab does nothing here. Enter first clicks a keyboard-focused button;
// otherwise it posts by button priority: OK, Start, a lone button, Cancel, Continue. With a
// focused field, Enter in the last field of a window that accepts Enter posts OK; any other case
// moves the focus to the next field.
void EnterOrTab(int slot, bool enter) {
    const int buttons = ButtonsInUse(slot);
    const bool acceptsEnter = KindInUse(slot, kButtonOk) || KindInUse(slot, kButtonStart) || buttons == 1;
    const int f = FocusedField(slot);
    if (f < 0) {
        if (!enter) return;
        if (WindowFocusEnter(slot)) {
            WindowClick();
        } else if (KindInUse(slot, kButtonOk)) {
            Post(slot, kCommandOk);
        } else if (KindInUse(slot, kButtonStart)) {
            Post(slot, kCommandStart);
        } else if (buttons == 1) {
            Post(slot, kAnyButtonCommand);
        } else if (KindInUse(slot, kButtonCancel)) {
            // A question without OK: Enter takes the answer that loses nothing.
            Post(slot, kCommandCancel);
        } else if (KindInUse(slot, kButtonContinue)) {
            Post(slot, kCommandContinue);
        }
        return;
    }
    // The first unused slot ends the field run. Example: fields 0 and 2 are in use and field 0 has
    // the focus; slot 1 is unused, so field 0 counts as last and Enter posts OK.
    const bool lastField = f == kTextFieldsPerSlot - 1 || !IsSet(TextFields[At(slot)][At(f + 1)].InUse);
    if (enter && acceptsEnter && lastField) {
        SetFocus(slot, f, false);
        Post(slot, kCommandOk);
        return;
    }
    MoveFocus(slot, f);
}

// Tried in the order Cancel, No, Close, then any button at all. A window with no buttons in use
// gets nothing.
void Escape(int slot) {
    if (KindInUse(slot, kButtonCancel)) {
        Post(slot, kCommandCancel);
    } else if (KindInUse(slot, kButtonNo)) {
        Post(slot, kCommandNo);
    } else if (KindInUse(slot, kButtonClose)) {
        Post(slot, kCommandClose);
    } else if (ButtonsInUse(slot) >= 1) {
        // A window without a cancelling button hears Escape as cancel too: its command decides.
        Post(slot, kCommandCancel);
    }
}

// Removes the character before the caret in the first focused field; "ab|" becomes "a|". A text of
// fewer than two characters (the caret alone) is left unchanged.
void Backspace(int slot) {
    for (int i = 0; i < kTextFieldsPerSlot; ++i) {
        TextFieldEntry& f = TextFields[At(slot)][At(i)];
        if (!IsSet(f.InUse) || !IsSet(f.Focused) || f.Text.size() < 2) continue;
        std::string text = f.Text.substr(0, f.Text.size() - 2) + "|";
        SetTextFieldText(slot, i, text, true);
        return;
    }
}

}  // namespace

bool WindowMouseDown(int button, float x, float y) {
    const int slot = TopWindowSlot();
    if (slot < 0) return false;
    cEasySprite& window = Window(slot);
    // A press during a drag is not a new grab. The grab offsets and the start position are kept in
    // Windows().Drag, which both slots share.
    if (!Windows().Drag.Dragging[At(slot)] && InFrameBand(window, x, y)) {
        Windows().Drag.GrabX = RoundHalfEven(x - static_cast<float>(window.X()));
        Windows().Drag.GrabY = RoundHalfEven(y - static_cast<float>(window.Y()));
        Windows().Drag.StartX = window.X();
        Windows().Drag.StartY = window.Y();
        Windows().Drag.Dragging[At(slot)] = true;
        return true;
    }
    // The frame band is tried before the widgets, so a widget lying inside the band cannot be
    // pressed. A field press that only took focus away returns false here and goes on to the boxes
    // and buttons.
    if (WindowSliderPress(x, y, false)) return true;
    if (PressTextFields(slot, x, y)) return true;
    if (PressCheckBoxes(slot, x, y)) return true;
    (void)button;  // any mouse button presses a button; only a left release clicks it
    return PressButtonIn(WindowButtons(slot), x, y) || PressButtonIn(WideButtons(slot), x, y);
}

bool WindowMouseMove(int buttons, float x, float y) {
    if (!AnyWindowOpen()) return false;
    // Any pointer move clears the check box focus mark before anything else is handled.
    WindowFocusPointerMoved(TopWindowSlot());
    // Slot 1 is checked before slot 0. A drag in progress takes every move, and the handler
    // returns true even when the position is unchanged.
    for (int slot : {1, 0}) {
        if (!Windows().Drag.Dragging[At(slot)]) continue;
        cEasySprite& window = Window(slot);
        const int newX =
            DragAlong(x, Windows().Drag.GrabX, window.X(), window.Width(), platform::Window::kWidth);
        const int newY =
            DragAlong(y, Windows().Drag.GrabY, window.Y(), window.Height(), platform::Window::kHeight);
        if (newX != window.X() || newY != window.Y()) RedrawWindow(slot, newX, newY);
        return true;
    }
    // With a mouse button held, the buttons get the held flag and the text-field cursor is left as
    // it is.
    const bool held = buttons != 0;
    if (WindowSliderMove(held, x, y)) return true;
    const int slot = TopWindowSlot();
    HoverButtonsIn(WindowButtons(slot), x, y, held);
    HoverButtonsIn(WideButtons(slot), x, y, held);
    if (held) return true;
    for (TextFieldEntry& f : TextFields[At(slot)]) {
        if (!IsSet(f.InUse)) continue;
        const bool over = WidgetHit(f.AbsX, f.AbsY, f.Width, f.Height, x, y);
        // The cursor is set only when the pointer enters or leaves a field, as PointerOver
        // records, not on every move.
        if (over && !IsSet(f.PointerOver)) {
            platform::MainWindow().SetCursor(platform::Cursor::IBeam);
            f.PointerOver = kTrue;
        } else if (!over && IsSet(f.PointerOver)) {
            platform::MainWindow().SetCursor(platform::Cursor::Arrow);
            f.PointerOver = kFalse;
        }
    }
    return true;
}

bool WindowMouseUp(int button, float x, float y) {
    if (!AnyWindowOpen()) return false;
    for (int slot : {1, 0}) {
        if (!Windows().Drag.Dragging[At(slot)]) continue;
        Windows().Drag.Dragging[At(slot)] = false;
        // Widgets are shifted by the total move since the press. Example: a window dragged from x
        // 100 to 160 moves every in-use widget by +60.
        ShiftWidgets(slot, Window(slot).X() - Windows().Drag.StartX,
                     Window(slot).Y() - Windows().Drag.StartY);
        return true;
    }
    WindowSliderRelease();
    const bool left = button == platform::kMouseLeft;
    // The buttons of both slots are offered the release, slot 1 first. The handler returns true
    // whether or not any button took it.
    for (int slot : {1, 0}) {
        if (ReleaseButtonIn(WindowButtons(slot), x, y, left)) return true;
    }
    for (int slot : {1, 0}) {
        if (ReleaseButtonIn(WideButtons(slot), x, y, left)) return true;
    }
    return true;
}

bool WindowClick() {
    const int slot = TopWindowSlot();
    if (slot < 0) return false;
    // While a command is waiting, the clicked button is not taken, so it is still there to take on
    // a later call.
    if (Windows().Pending) return true;
    // Narrow buttons are checked before wide ones, and at most one command is posted per call.
    if (const int kind = TakeClickedButton(Buttons[At(slot)]); kind >= 0) {
        Post(slot, CommandOf(kind));
    } else if (const int wide = TakeClickedButton(Buttons2[At(slot)]); wide >= 0) {
        Post(slot, WideCommandOf(wide));
    }
    return true;
}

std::optional<WindowCommand> TakeWindowCommand() {
    std::optional<WindowCommand> taken;
    // The swap leaves Pending empty, so each command is handed out once.
    taken.swap(Windows().Pending);
    return taken;
}

bool WindowDblClick(float x, float y) {
    if (!AnyWindowOpen()) return false;
    // A double-click re-presses a slider with fromStoredPosition set. It counts as used whenever a
    // window is open, whether or not it hit a slider.
    WindowSliderPress(x, y, true);
    return true;
}

void WindowKeyDown(int keyCode, int shift) {
    const int slot = TopWindowSlot();
    if (slot < 0) return;
    // Keys the rules leave unused in a window move the focus among its widgets or work the focused one.
    if (WindowFocusKey(slot, keyCode, shift, FocusedField(slot) >= 0)) {
        WindowClick();
        return;
    }
    switch (keyCode) {
        case platform::kKeyEscape:
            Escape(slot);
            break;
        case platform::kKeyBack:
            Backspace(slot);
            break;
        case platform::kKeyReturn:
        case platform::kKeyTab:
            EnterOrTab(slot, keyCode == platform::kKeyReturn);
            break;
        default:
            break;
    }
}

void WindowKeyPress(int keyAscii) {
    const int slot = TopWindowSlot();
    // Codes below 32 are control keys, which WindowKeyDown handles.
    if (slot < 0 || keyAscii < 32) return;
    const char c = static_cast<char>(keyAscii);
    for (int i = 0; i < kTextFieldsPerSlot; ++i) {
        TextFieldEntry& f = TextFields[At(slot)][At(i)];
        if (!IsSet(f.InUse) || !IsSet(f.Focused)) continue;
        const int length = static_cast<int>(f.Text.size()) - 1;  // without the caret
        if (length >= f.MaxLength) continue;
        // An AllowedChars of "*" lets every character through.
        if (f.AllowedChars != "*" && f.AllowedChars.find(c) == std::string::npos) continue;
        std::string text = f.Text.substr(0, f.Text.size() - 1) + c + "|";
        // The character is inserted before the caret only if the new text measures under the field
        // width less 18; otherwise the key is dropped.
        if (MeasureText(text, 0) < f.Width - 18) SetTextFieldText(slot, i, text, true);
        return;
    }
}
