#pragma once
// The windows that are open and everything they hold between events, in one object that a new game
// session resets: the slots' images and sprites, their buttons, text fields, check boxes and sliders, the
// command waiting for its window, and the keyboard focus, window drag and slider the player is working.
// The names the game's code reads are references into it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/flags.h"
#include "engine/slider_entry.h"
#include "render/bitmap.h"
#include "render/buttons.h"
#include "render/sprite.h"
#include "window_kit/button_kinds.h"

inline constexpr int kWindowSlots = 3;
inline constexpr int kWidgetSlots = 2;  // slots 0 and 1 have widgets
inline constexpr int kTextFieldsPerSlot = 7;
inline constexpr int kCheckBoxesPerSlot = 6;
inline constexpr int kSlidersPerSlot = 5;  // only 0 and 1 can be made: one knob sprite each
inline constexpr int kFrameBand = 28;      // a press this close to a window's edge drags it

struct TextFieldEntry {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AbsX = 0;
    int32_t AbsY = 0;
    int32_t Width = 0;  // 52, 131 or 352 by field type
    int32_t Height = 36;
    std::string Text;  // ends with the caret "|" while Focused
    Flag Focused = kFalse;
    Flag InUse = kFalse;
    std::string AllowedChars;   // "*" allows every character
    int32_t MaxLength = 0;      // not counting the caret
    Flag PointerOver = kFalse;  // the I-beam pointer is shown for the field
};

struct CheckBoxEntry {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AbsX = 0;
    int32_t AbsY = 0;
    int32_t Width = 0;  // the box and its label
    int32_t Height = 27;
    Flag Checked = kFalse;
    Flag InUse = kFalse;
    Flag FocusShown = kFalse;  // the keyboard focus mark is drawn round it
    std::string Label;         // what it is called, for speech
};

template <typename T, std::size_t N>
using PerSlot = std::array<std::array<T, N>, kWidgetSlots>;

// A stop of the keyboard focus among a window's widgets.
enum class WindowWidget { Button, WideButton, CheckBox, Slider };
struct WindowStop {
    WindowWidget widget = WindowWidget::Button;
    int index = -1;  // none yet: the first key shows the window's first stop
    bool operator==(const WindowStop&) const = default;
};

// A command (button_kinds.h) for the window in slot.
struct WindowCommand {
    int slot = 0;
    int32_t command = 0;
};

// Dragging a window by its frame band.
struct SlotDragState {
    std::array<bool, kWidgetSlots> Dragging{};
    int GrabX = 0;
    int GrabY = 0;
    int StartX = 0;
    int StartY = 0;
};

struct WindowStack {
    std::array<cBitmap, kWindowSlots> WindowBitmaps;
    std::array<cEasySprite, kWindowSlots> WindowSprites;  // active while the window is open
    PerSlot<ButtonEntry, kButtonKindCount> Buttons;       // entry = kind
    PerSlot<ButtonEntry, kWideButtonKindCount> Buttons2;
    PerSlot<TextFieldEntry, kTextFieldsPerSlot> TextFields;
    PerSlot<CheckBoxEntry, kCheckBoxesPerSlot> CheckBoxes;
    PerSlot<SliderEntry, kSlidersPerSlot> Sliders;
    PerSlot<std::string, kSlidersPerSlot> SliderLabels;  // what each slider sets, for speech
    PerSlot<cSprite, 2> SliderKnobs;
    // What a button, Enter or Escape asked of the window in its slot, until the shell takes it.
    std::optional<WindowCommand> Pending;
    // The keyboard focus of each widget slot: where the keys last moved it while that window was open.
    std::array<WindowStop, kWidgetSlots> Focus;
    SlotDragState Drag;
    // The slider pressed last: its slot and index.
    int ActiveSliderSlot = 0;
    int ActiveSlider = 0;

    // Every window closed, the tables cleared, no command, focus, drag or slider left over.
    void Reset();
};
WindowStack& Windows();

inline std::array<cBitmap, kWindowSlots>& WindowBitmaps = Windows().WindowBitmaps;
inline std::array<cEasySprite, kWindowSlots>& WindowSprites = Windows().WindowSprites;
inline PerSlot<ButtonEntry, kButtonKindCount>& Buttons = Windows().Buttons;
inline PerSlot<ButtonEntry, kWideButtonKindCount>& Buttons2 = Windows().Buttons2;
inline PerSlot<TextFieldEntry, kTextFieldsPerSlot>& TextFields = Windows().TextFields;
inline PerSlot<CheckBoxEntry, kCheckBoxesPerSlot>& CheckBoxes = Windows().CheckBoxes;
inline PerSlot<SliderEntry, kSlidersPerSlot>& Sliders = Windows().Sliders;
inline PerSlot<std::string, kSlidersPerSlot>& SliderLabels = Windows().SliderLabels;
inline PerSlot<cSprite, 2>& SliderKnobs = Windows().SliderKnobs;
