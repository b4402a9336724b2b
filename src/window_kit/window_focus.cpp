/*
 * Moves keyboard focus among a window's buttons, check boxes and sliders, and speaks each focused
 * widget aloud. Ring gathers the slot's reacting buttons from both sheets, its in-use boxes and
 * its sliders with more than one step, ordered by position. WindowFocusKey walks that ring with
 * Tab, the arrows and Space, and keeps the current stop in Windows().Focus. If that stop's focus
 * is not drawn, the first key only draws it. WindowFocusEnter and WindowFocusShowOn act on the
 * same stored stop.
 */
#include "window_kit/window_focus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/announcement_texts.h"
#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/speech.h"
#include "platform/key_codes.h"
#include "window_kit/window_sliders.h"
#include "window_kit/window_slots.h"

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

CheckBoxEntry& Box(int slot, int index) { return CheckBoxes[At(slot)][At(index)]; }
SliderEntry& Bar(int slot, int index) { return Sliders[At(slot)][At(index)]; }

// Returns the pair (Y, X), so stops compare by row first and then by column. For example, a box at
// Y 200, X 400 comes before a button at Y 300, X 50.
std::pair<int, int> Position(int slot, const WindowStop& stop) {
    switch (stop.widget) {
        case WindowWidget::CheckBox:
            return {Box(slot, stop.index).AbsY, Box(slot, stop.index).AbsX};
        case WindowWidget::Slider:
            return {Bar(slot, stop.index).AbsY, Bar(slot, stop.index).AbsX};
        default: {
            const ButtonEntry& b =
                WindowButtonTable(slot, stop.widget == WindowWidget::WideButton).buttons[At(stop.index)];
            return {b.Y, b.X};
        }
    }
}

std::vector<WindowStop> Ring(int slot) {
    std::vector<WindowStop> ring;
    for (bool wide : {false, true}) {
        const ButtonTable table = WindowButtonTable(slot, wide);
        for (int k = 0; k < static_cast<int>(table.buttons.size()); ++k)
            if (ButtonReacts(table, k))
                ring.push_back({wide ? WindowWidget::WideButton : WindowWidget::Button, k});
    }
    for (int i = 0; i < kCheckBoxesPerSlot; ++i)
        if (IsSet(Box(slot, i).InUse)) ring.push_back({WindowWidget::CheckBox, i});
    for (int i = 0; i < kSlidersPerSlot; ++i)
        if (IsSet(Bar(slot, i).InUse) && Bar(slot, i).Steps > 1) ring.push_back({WindowWidget::Slider, i});
    // The stable sort keeps the gathering order (buttons, wide buttons, boxes, sliders) among
    // stops at the same position.
    std::stable_sort(ring.begin(), ring.end(), [slot](const WindowStop& a, const WindowStop& b) {
        return Position(slot, a) < Position(slot, b);
    });
    return ring;
}

bool Shown(int slot, const WindowStop& stop) {
    switch (stop.widget) {
        case WindowWidget::CheckBox:
            return IsSet(Box(slot, stop.index).FocusShown);
        case WindowWidget::Slider:
            return IsSet(Bar(slot, stop.index).KnobHighlighted);
        default:
            return IsSet(WindowButtonTable(slot, stop.widget == WindowWidget::WideButton)
                             .buttons[At(stop.index)]
                             .Highlighted);
    }
}

// Buttons by kind, as their pictures say.
const char* ButtonLabel(bool wide, int kind) {
    // The array is indexed by kind. Kind 4 is shown by no window, so its label is empty.
    static constexpr const char* kLabels[kButtonKindCount] = {
        "Cancel", "OK",  "Continue", "Leave Game",  "",          "New Game", "Start",        "Try Again",
        "No",     "Yes", "Copy",     "Day's Table", "Next Page", "Close",    "Previous Page"};
    // Only the clear-hall-of-fame wide button has a label. Any other wide kind, or an ordinary
    // kind out of range, gives an empty label.
    if (wide) return kind == kWideButtonClearHallOfFame ? "Clear Hall of Fame" : "";
    return kind >= 0 && kind < kButtonKindCount ? kLabels[kind] : "";
}

// A box is read with its checked state, and a slider with its value truncated to int.
void Say(int slot, const WindowStop& stop) {
    switch (stop.widget) {
        case WindowWidget::CheckBox:
            Announce(CheckBoxText(Box(slot, stop.index).Label, IsSet(Box(slot, stop.index).Checked)));
            break;
        case WindowWidget::Slider:
            Announce(SliderText(SliderLabels[At(slot)][At(stop.index)],
                                static_cast<int>(Bar(slot, stop.index).Value)));
            break;
        default:
            Announce(ButtonText(ButtonLabel(stop.widget == WindowWidget::WideButton, stop.index)));
            break;
    }
}

void Show(int slot, const WindowStop& stop, bool focused) {
    if (focused) Say(slot, stop);
    switch (stop.widget) {
        case WindowWidget::CheckBox:
            ShowCheckBoxFocus(slot, stop.index, focused);
            break;
        case WindowWidget::Slider:
            // The flag is set before the knob is drawn. Shown reads this same flag to tell whether
            // a slider's focus is visible.
            Bar(slot, stop.index).KnobHighlighted = ToFlag(focused);
            DrawSliderKnob(slot, stop.index, true);
            break;
        default:
            ShowButtonFocus(WindowButtonTable(slot, stop.widget == WindowWidget::WideButton), stop.index,
                            focused);
            break;
    }
}

// Toggling a box plays its sound and speaks the new state. A button is clicked as if by a key.
// Space on a slider does nothing.
void Activate(int slot, const WindowStop& stop) {
    if (stop.widget == WindowWidget::CheckBox) {
        SetCheckBox(slot, stop.index, !IsSet(Box(slot, stop.index).Checked), true);
        PlaySample(kSoundCheckBox);
        Say(slot, stop);
    } else if (stop.widget != WindowWidget::Slider) {
        ClickButtonByKey(WindowButtonTable(slot, stop.widget == WindowWidget::WideButton), stop.index);
    }
}

// Left / Right and the page keys on a slider; 0 for the other keys.
float SliderChange(const SliderEntry& bar, int keyCode) {
    switch (keyCode) {
        case platform::kKeyLeft:
            return -bar.SmallChange;
        case platform::kKeyRight:
            return bar.SmallChange;
        case platform::kKeyPageDown:
            return -bar.LargeChange;
        case platform::kKeyPageUp:
            return bar.LargeChange;
        default:
            return 0;
    }
}

}  // namespace

ButtonTable WindowButtonTable(int slot, bool wide) {
    const std::size_t s = At(slot);
    return wide ? ButtonTable{Buttons2[s], ButtonSheet2, false} : ButtonTable{Buttons[s], ButtonSheet, false};
}

bool WindowFocusKey(int slot, int keyCode, int shift, bool fieldFocused) {
    // Tab and Space are left to a focused text field; the arrows and page keys are always handled.
    const bool tab = keyCode == platform::kKeyTab && !fieldFocused;
    const bool arrow = keyCode >= platform::kKeyLeft && keyCode <= platform::kKeyDown;
    const bool page = keyCode == platform::kKeyPageUp || keyCode == platform::kKeyPageDown;
    const bool space = keyCode == platform::kKeySpace && !fieldFocused;
    if (!tab && !arrow && !page && !space) return false;
    WindowStop& Focused = Windows().Focus[At(slot)];
    const std::vector<WindowStop> ring = Ring(slot);
    // With no focusable widget, the key is reported as not handled.
    if (ring.empty()) return false;
    const auto at = std::find(ring.begin(), ring.end(), Focused);
    // A new window, or the pointer's hover drew the focused widget plain again: show the focus first.
    if (at == ring.end() || !Shown(slot, *at)) {
        // A stop that is no longer in the ring falls back to the first one. This key only draws
        // the focus and does not move it.
        Focused = at == ring.end() ? ring.front() : *at;
        Show(slot, Focused, true);
        return true;
    }
    // Left, Right and the page keys change a focused slider's value. Up and Down give no change
    // and fall through to move the focus.
    if (Focused.widget == WindowWidget::Slider) {
        const float change = SliderChange(Bar(slot, Focused.index), keyCode);
        if (change != 0) {
            WindowSliderStep(slot, Focused.index, change);
            Say(slot, Focused);
            return true;
        }
    }
    if (space) {
        // A clicked button is drawn plain; a toggled box keeps its mark for the next Space.
        Activate(slot, Focused);
        return true;
    }
    // The page keys are taken but do nothing away from a slider.
    if (page) return true;
    const bool back = keyCode == platform::kKeyLeft || keyCode == platform::kKeyUp ||
                      (tab && (shift & platform::kShiftKey) != 0);
    const int count = static_cast<int>(ring.size());
    // Adding count - 1 steps back while keeping the sum non-negative. With four stops, going back
    // from 0 gives (0 + 3) % 4 = 3, and going forward from 3 gives (3 + 1) % 4 = 0.
    const int next = (static_cast<int>(at - ring.begin()) + (back ? count - 1 : 1)) % count;
    // The old stop is drawn plain before the new one is shown, so at most one stop shows focus at
    // a time.
    Show(slot, Focused, false);
    Focused = ring[At(next)];
    Show(slot, Focused, true);
    return true;
}

void WindowFocusPointerMoved(int slot) {
    // A negative slot means there is no window. The stored stop is kept, so the next key redraws
    // the focus through the not-shown branch.
    if (slot < 0) return;
    for (int i = 0; i < kCheckBoxesPerSlot; ++i)
        if (IsSet(Box(slot, i).InUse) && IsSet(Box(slot, i).FocusShown)) ShowCheckBoxFocus(slot, i, false);
}

bool WindowFocusEnter(int slot) {
    const WindowStop& focused = Windows().Focus[At(slot)];
    const bool onButton =
        focused.widget == WindowWidget::Button || focused.widget == WindowWidget::WideButton;
    // Enter acts only on a button whose focus is drawn. Otherwise false reports Enter as not
    // handled here.
    if (focused.index < 0 || !onButton || !Shown(slot, focused)) return false;
    Activate(slot, focused);
    return true;
}

void WindowFocusShowOn(int slot, int kind) {
    WindowStop& focused = Windows().Focus[At(slot)];
    // A button stop's index is its kind, as Ring and ButtonLabel read it. The previous stop is
    // replaced without being drawn plain.
    focused = {WindowWidget::Button, kind};
    Show(slot, focused, true);
}
