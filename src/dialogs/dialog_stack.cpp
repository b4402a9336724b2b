/*
 * Holds the single dialog state, created on the first call to Dialogs(), and Reset() returns it to
 * no open dialog.
 */
#include "dialogs/dialog_stack.h"

DialogStack& Dialogs() {
    static DialogStack stack;
    return stack;
}

void DialogStack::Reset() {
    for (cEasySprite& sprite : WindowSprites) sprite.SetActive(false);
    for (std::size_t slot = 0; slot < kWidgetSlots; ++slot) {
        // Each slot's buttons regain their default size, with the second table using the wide
        // width.
        for (ButtonEntry& b : Buttons[slot]) b = ButtonEntry{0, 0, kButtonWidth, kButtonHeight};
        for (ButtonEntry& b : Buttons2[slot]) b = ButtonEntry{0, 0, kWideButtonWidth, kButtonHeight};
        TextFields[slot] = {};
        CheckBoxes[slot] = {};
        Sliders[slot] = {};
        SliderLabels[slot] = {};
    }
    CurrentDialog = WindowKey::None;
    DialogCommand = 0;
    DialogCommand2 = 0;
    Focus = {};
    Drag = {};
    ActiveSliderSlot = 0;
    ActiveSlider = 0;
}
