#include "shell/screen_buttons.h"

ButtonTable ScreenButtonTable() { return {ScreenButtons, ScreenButtonSheet, true}; }
ButtonTable ModeButtonTable() { return {ModeButtons, ModeButtonSheet, false}; }

bool PressScreenButton(float x, float y) {
    return PressButtonIn(ScreenButtonTable(), x, y) || PressButtonIn(ModeButtonTable(), x, y);
}

void HoverScreenButtons(float x, float y, bool anyButtonDown) {
    HoverButtonsIn(ScreenButtonTable(), x, y, anyButtonDown);
    HoverButtonsIn(ModeButtonTable(), x, y, anyButtonDown);
}

void ReleaseScreenButton(float x, float y, bool leftButton) {
    if (!ReleaseButtonIn(ScreenButtonTable(), x, y, leftButton))
        ReleaseButtonIn(ModeButtonTable(), x, y, leftButton);
}

bool ScreenButtonClicked() { return AnyButtonClicked(ScreenButtons) || AnyButtonClicked(ModeButtons); }

void ClearScreenButtons() {
    for (ButtonEntry& b : ScreenButtons) b = ButtonEntry{};
    for (ButtonEntry& b : ModeButtons) b = ButtonEntry{};
}
