#include "shell/screen_buttons.h"

namespace {

ButtonTable Screen() { return {ScreenButtons, ScreenButtonSheet, true}; }
ButtonTable Modes() { return {ModeButtons, ModeButtonSheet, false}; }

}  // namespace

bool PressScreenButton(float x, float y) {
    return PressButtonIn(Screen(), x, y) || PressButtonIn(Modes(), x, y);
}

void HoverScreenButtons(float x, float y, bool anyButtonDown) {
    HoverButtonsIn(Screen(), x, y, anyButtonDown);
    HoverButtonsIn(Modes(), x, y, anyButtonDown);
}

void ReleaseScreenButton(float x, float y, bool leftButton) {
    if (!ReleaseButtonIn(Screen(), x, y, leftButton)) ReleaseButtonIn(Modes(), x, y, leftButton);
}

bool ScreenButtonClicked() { return AnyButtonClicked(ScreenButtons) || AnyButtonClicked(ModeButtons); }

void ClearScreenButtons() {
    for (ButtonEntry& b : ScreenButtons) b = ButtonEntry{};
    for (ButtonEntry& b : ModeButtons) b = ButtonEntry{};
}
