#include "shell/screen_buttons.h"

#include "audio/audio.h"
#include "engine/timing.h"

namespace {

int NormalCell(int index) { return index * 3 + 1; }
int HoverCell(int index) { return index * 3 + 2; }
int PressedCell(int index) { return index * 3 + 3; }

template <std::size_t N>
bool PressIn(std::array<ButtonEntry, N>& table, cSpriteBitmaps& sheet, bool honourSelected, float x,
             float y) {
    for (std::size_t i = 0; i < N; ++i) {
        ButtonEntry& b = table[i];
        if (!IsSet(b.InUse) || (honourSelected && IsSet(b.Selected)) || !ButtonHit(b, x, y)) continue;
        DrawButtonCell(sheet, b, PressedCell(static_cast<int>(i)), false);
        PlaySample(0);
        Wait(100, false);
        b.Highlighted = kTrue;
        b.Pressed = kTrue;
        return true;
    }
    return false;
}

template <std::size_t N>
void HoverIn(std::array<ButtonEntry, N>& table, cSpriteBitmaps& sheet, bool honourSelected, float x, float y,
             bool anyButtonDown) {
    for (std::size_t i = 0; i < N; ++i) {
        ButtonEntry& b = table[i];
        if (!IsSet(b.InUse) || (honourSelected && IsSet(b.Selected))) continue;
        // With a mouse button down only the pressed button follows the pointer.
        if (anyButtonDown && !IsSet(b.Pressed)) continue;
        const int index = static_cast<int>(i);
        const bool over = ButtonHit(b, x, y);
        if (over && !IsSet(b.Highlighted)) {
            DrawButtonCell(sheet, b, anyButtonDown ? PressedCell(index) : HoverCell(index), false);
            b.Highlighted = kTrue;
        } else if (!over && IsSet(b.Highlighted)) {
            DrawButtonCell(sheet, b, NormalCell(index), false);
            b.Highlighted = kFalse;
        }
    }
}

template <std::size_t N>
bool ReleaseIn(std::array<ButtonEntry, N>& table, cSpriteBitmaps& sheet, bool honourSelected, float x,
               float y) {
    for (std::size_t i = 0; i < N; ++i) {
        ButtonEntry& b = table[i];
        if (!IsSet(b.InUse) || (honourSelected && IsSet(b.Selected)) || !IsSet(b.Pressed)) continue;
        b.Clicked = ToFlag(ButtonHit(b, x, y));
        DrawButtonCell(sheet, b, NormalCell(static_cast<int>(i)), false);
        b.Pressed = kFalse;
        return true;
    }
    return false;
}

template <std::size_t N>
bool AnyClicked(const std::array<ButtonEntry, N>& table) {
    for (const ButtonEntry& b : table) {
        if (IsSet(b.InUse) && IsSet(b.Clicked)) return true;
    }
    return false;
}

}  // namespace

bool PressScreenButton(float x, float y) {
    return PressIn(ScreenButtons, ScreenButtonSheet, true, x, y) ||
           PressIn(ModeButtons, ModeButtonSheet, false, x, y);
}

void HoverScreenButtons(float x, float y, bool anyButtonDown) {
    HoverIn(ScreenButtons, ScreenButtonSheet, true, x, y, anyButtonDown);
    HoverIn(ModeButtons, ModeButtonSheet, false, x, y, anyButtonDown);
}

void ReleaseScreenButton(float x, float y) {
    if (!ReleaseIn(ScreenButtons, ScreenButtonSheet, true, x, y))
        ReleaseIn(ModeButtons, ModeButtonSheet, false, x, y);
}

bool ScreenButtonClicked() { return AnyClicked(ScreenButtons) || AnyClicked(ModeButtons); }

void ClearScreenButtons() {
    for (ButtonEntry& b : ScreenButtons) b = ButtonEntry{};
    for (ButtonEntry& b : ModeButtons) b = ButtonEntry{};
}
