/*
 * Routes each mouse, wheel, keyboard and focus event of the main window to the part that should
 * take it. Open dialog windows come first, then the play screen, then the screen buttons. In
 * windowed mode, dragging the whole window is the fallback. Every handler drops its event while
 * the form is disabled or the application is inactive, except that a window drag already under way
 * still moves and ends. Focus changes go to the activation hook.
 */
#include "shell/frm_start.h"

#include "platform/key_codes.h"
#include "platform/window.h"
#include "play/list_wheel.h"
#include "play/meaning_bubble.h"
#include "play/play_screen.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/activation.h"
#include "shell/keyboard_focus.h"
#include "shell/screen_buttons.h"
#include "shell/screen_flow.h"
#include "shell/settings.h"
#include "shell/shutdown.h"
#include "shell/spoken_keys.h"
#include "shell/window_drag.h"
#include "window_kit/window_input.h"
#include "window_kit/window_slots.h"

// One frmStart for the whole program, built on first call.
frmStart& Form() {
    static frmStart form;
    return form;
}

bool frmStart::TakesInput() const { return FormEnabled && !AppInactive; }

namespace {

// The word the keyboard focus is on, 0 when none.
int FocusedWord() {
    const FocusStop focus = KeyboardFocusCurrent();
    return focus.part == FocusPart::ListWord || focus.part == FocusPart::BoardWord ? focus.index : 0;
}

// A clicked screen button's action runs at once, as the deferred-action timer would run it.
void RunClickedButton() {
    // Enables tmrWait and calls its handler directly instead of waiting for a tick.
    Timers().tmrWait.SetEnabled(true);
    tmrWait_Timer();
}

}  // namespace

void frmStart::Form_MouseDown(int button, int shift, float x, float y) {
    if (!TakesInput()) return;
    MeaningBubblePress();
    if (AnyWindowOpen()) {
        // Nothing outside the windows reacts; only the whole window's frame band still drags it.
        if (!WindowMouseDown(button, x, y) && !Settings.FullScreen) BeginWindowDrag(x, y);
        return;
    }
    if (PlayScreenMouseDown(button, shift, x, y)) return;
    if (PressScreenButton(x, y)) return;
    if (!Settings.FullScreen) BeginWindowDrag(x, y);
}

void frmStart::Form_MouseMove(int button, int shift, float x, float y) {
    // Drag moves are checked before TakesInput, so a drag started earlier keeps following the
    // pointer.
    if (ContinueWindowDrag()) return;
    if (!TakesInput()) return;
    MeaningBubblePointerMoved(button, x, y);
    KeyboardFocusPointerMoved();
    if (WindowMouseMove(button, x, y)) return;
    if (PlayScreenMouseMove(button, shift, x, y)) return;
    HoverScreenButtons(x, y, button != 0);
}

void frmStart::Form_MouseUp(int button, int shift, float x, float y) {
    // Likewise, the drag ends on release even when input is not being taken.
    if (EndWindowDrag()) return;
    if (!TakesInput()) return;
    if (WindowMouseUp(button, x, y)) return;
    if (PlayScreenMouseUp(button, shift, x, y)) return;
    ReleaseScreenButton(x, y, button == platform::kMouseLeft);
}

void frmStart::Form_Click() {
    if (!TakesInput()) return;
    if (PlayScreenClick()) return;
    if (WindowClick()) return;
    if (ScreenButtonClicked()) RunClickedButton();
}

void frmStart::Form_DblClick() {
    // Ignored while a word is being dragged. The event carries no position, so the pointer's
    // position is read from the window.
    if (!TakesInput() || IsSet(Puzzle.Dragging)) return;
    float x = 0;
    float y = 0;
    platform::MainWindow().PointerPosition(x, y);
    if (!WindowDblClick(x, y)) PlayScreenDblClick();
}

void frmStart::Form_MouseWheel(int notches, float x, float y) {
    // The list lies under any open window: it does not scroll then.
    if (TakesInput()) MeaningBubblePress();
    if (TakesInput() && !AnyWindowOpen()) ListWheelScroll(notches, x, y);
}

void frmStart::Form_KeyDown(int& keyCode, int shift) {
    if (!TakesInput()) return;
    if (SpeechKeyDown(keyCode, FocusedWord())) {
        // A key used by SpeechKeyDown is zeroed, so no later handler acts on it.
        keyCode = 0;
        return;
    }
    MeaningBubbleKeyDown(keyCode, FocusedWord());
    // Keys of the focus only where no window is open: a window's keys are its own.
    if (!AnyWindowOpen() && KeyboardFocusKeyDown(keyCode, shift) && ScreenButtonClicked()) RunClickedButton();
    // KeyboardFocusKeyDown zeroes keyCode for the keys it uses, so the play screen and the windows
    // then receive 0.
    PlayScreenKeyDown(keyCode, shift);
    WindowKeyDown(keyCode, shift);
}

void frmStart::Form_KeyPress(int& keyAscii) {
    // A space whose key went to the keyboard focus is swallowed here instead of reaching the
    // window.
    if (TakesInput() && !KeyboardFocusTakesCharacter(keyAscii)) WindowKeyPress(keyAscii);
}

void frmStart::FocusGained() { ActivationHookProc(true); }

void frmStart::FocusLost() { ActivationHookProc(false); }

void frmStart::CloseRequested() {
    // Marked suspended before Form_Unload runs, so the unload already sees the hook suspended.
    Activation.ActivationHookSuspended = true;
    Form_Unload();
}
