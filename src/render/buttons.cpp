/*
 * Draws and drives a table of buttons cut from a sprite sheet with three cells each: normal, hover
 * and pressed. A mouse press marks a button Pressed, and pointer moves keep its picture in step. A
 * release turns the press into a click only when it is a left release over that button.
 * TakeClickedButton collects a click and clears it, and ClickButtonByKey gives keys the same press
 * and click without the pointer.
 */
#include "render/buttons.h"

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "render/graphics.h"
#include "session/timing.h"

namespace {

// Button i owns sheet cells 3i + 1 to 3i + 3, so button 2 is drawn with cells 7, 8 and 9.
int NormalCell(int index) { return index * 3 + 1; }
int HoverCell(int index) { return index * 3 + 2; }
int PressedCell(int index) { return index * 3 + 3; }

bool Reacts(const ButtonTable& table, const ButtonEntry& b) {
    // When the table honours Selected, a selected button ignores the pointer, and ButtonReacts
    // reports it as not reacting.
    return IsSet(b.InUse) && !(table.honourSelected && IsSet(b.Selected));
}

}  // namespace

bool ButtonHit(const ButtonEntry& button, float x, float y) {
    // Stops one pixel short of X + Width, unlike WidgetHit, which includes the far edge.
    return x >= static_cast<float>(button.X) && y >= static_cast<float>(button.Y) &&
           x <= static_cast<float>(button.X + button.Width - 1) &&
           y <= static_cast<float>(button.Y + button.Height - 1);
}

bool WidgetHit(int x0, int y0, int width, int height, float x, float y) {
    return x >= static_cast<float>(x0) && y >= static_cast<float>(y0) &&
           x <= static_cast<float>(x0 + width) && y <= static_cast<float>(y0 + height);
}

void DrawButtonCell(cSpriteBitmaps& sheet, const ButtonEntry& button, int cell, bool alsoBackBuffer) {
    if (alsoBackBuffer) sheet.TransparentDraw(BackBuffer.hDC(), button.X, button.Y, cell, true);
    // The cell is always painted straight to the window, and to the back buffer only when asked;
    // every call in this file passes false.
    PaintWindow([&](platform::Canvas& dest) { sheet.TransparentDraw(dest, button.X, button.Y, cell, true); });
}

namespace {

void PressButton(ButtonTable table, std::size_t i) {
    ButtonEntry& b = table.buttons[i];
    DrawButtonCell(table.sheet, b, PressedCell(static_cast<int>(i)), false);
    PlaySample(kSoundButton);
    // The pressed cell and the click sound are held for Wait(100) before the button is marked
    // pressed.
    Wait(100, false);
    b.Highlighted = kTrue;
    b.Pressed = kTrue;
}

}  // namespace

bool ButtonReacts(ButtonTable table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.buttons.size() &&
           Reacts(table, table.buttons[static_cast<std::size_t>(index)]);
}

bool PressButtonIn(ButtonTable table, float x, float y) {
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        if (!Reacts(table, table.buttons[i]) || !ButtonHit(table.buttons[i], x, y)) continue;
        PressButton(table, i);
        return true;
    }
    return false;
}

void ShowButtonFocus(ButtonTable table, int index, bool focused) {
    ButtonEntry& b = table.buttons[static_cast<std::size_t>(index)];
    // Nothing is redrawn when the highlight already matches the focus.
    if (IsSet(b.Highlighted) == focused) return;
    DrawButtonCell(table.sheet, b, focused ? HoverCell(index) : NormalCell(index), false);
    b.Highlighted = ToFlag(focused);
}

void ClickButtonByKey(ButtonTable table, int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    // A key press shows the same pressed cell and sound as a mouse press, then completes the click
    // at once and returns the button to its normal cell.
    PressButton(table, i);
    ButtonEntry& b = table.buttons[i];
    b.Clicked = kTrue;
    b.Pressed = kFalse;
    b.Highlighted = kFalse;
    DrawButtonCell(table.sheet, b, NormalCell(index), false);
}

void HoverButtonsIn(ButtonTable table, float x, float y, bool anyButtonDown) {
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        ButtonEntry& b = table.buttons[i];
        if (!Reacts(table, b)) continue;
        // With a mouse button down only the pressed button follows the pointer.
        if (anyButtonDown && !IsSet(b.Pressed)) continue;
        const int index = static_cast<int>(i);
        const bool over = ButtonHit(b, x, y);
        if (over && !IsSet(b.Highlighted)) {
            // With a mouse button down, re-entering the pressed button shows it pressed again;
            // with no button down, the hover cell.
            DrawButtonCell(table.sheet, b, anyButtonDown ? PressedCell(index) : HoverCell(index), false);
            b.Highlighted = kTrue;
        } else if (!over && IsSet(b.Highlighted)) {
            DrawButtonCell(table.sheet, b, NormalCell(index), false);
            b.Highlighted = kFalse;
        }
    }
}

bool ReleaseButtonIn(ButtonTable table, float x, float y, bool leftButton) {
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        ButtonEntry& b = table.buttons[i];
        // Only the pressed button takes the release. It clicks only on a left release over it; any
        // other release just returns it to its normal cell.
        if (!Reacts(table, b) || !IsSet(b.Pressed)) continue;
        b.Clicked = ToFlag(leftButton && ButtonHit(b, x, y));
        DrawButtonCell(table.sheet, b, NormalCell(static_cast<int>(i)), false);
        b.Pressed = kFalse;
        return true;
    }
    return false;
}

int TakeClickedButton(std::span<ButtonEntry> buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The lowest-index clicked button in use is taken and its flag cleared, so the next call
        // returns the next clicked button, or -1 when none is left.
        if (IsSet(buttons[i].InUse) && IsSet(buttons[i].Clicked)) {
            buttons[i].Clicked = kFalse;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AnyButtonClicked(std::span<const ButtonEntry> buttons) {
    for (const ButtonEntry& b : buttons) {
        if (IsSet(b.InUse) && IsSet(b.Clicked)) return true;
    }
    return false;
}
