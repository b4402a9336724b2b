/*
 * Owns the one window stack, made on first use, and returns it to a closed, empty state for a new
 * session.
 */
#include "window_kit/window_stack.h"

WindowStack& Windows() {
    static WindowStack stack;
    return stack;
}

void WindowStack::Reset() {
    for (cEasySprite& sprite : WindowSprites) sprite.SetActive(false);
    for (std::size_t slot = 0; slot < kWidgetSlots; ++slot) {
        // Buttons keep their standard sizes at position 0,0 rather than being zeroed; slot 2 has
        // no widget tables to clear.
        for (ButtonEntry& b : Buttons[slot]) b = ButtonEntry{0, 0, kButtonWidth, kButtonHeight};
        for (ButtonEntry& b : Buttons2[slot]) b = ButtonEntry{0, 0, kWideButtonWidth, kButtonHeight};
        TextFields[slot] = {};
        CheckBoxes[slot] = {};
        Sliders[slot] = {};
        SliderLabels[slot] = {};
    }
    Pending.reset();
    Focus = {};
    Drag = {};
    ActiveSliderSlot = 0;
    ActiveSlider = 0;
}
