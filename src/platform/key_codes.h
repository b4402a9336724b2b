#pragma once
// The pointer buttons and the classic virtual-key codes the game's input handlers speak, and the
// translation of SDL's keys into them. Includes nothing of SDL, so game code can name the codes.
#include <cstdint>

namespace platform {

// Mouse buttons as the form events report them.
constexpr int kMouseLeft = 1;
constexpr int kMouseRight = 2;
constexpr int kMouseMiddle = 4;

// Key codes of Form_KeyDown.
constexpr int kKeyBack = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyPause = 19;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyP = 'P';
constexpr int kKeyM = 'M';
constexpr int kKeyF1 = 112;
constexpr int kKeyF2 = 113;
constexpr int kKeyF3 = 114;
constexpr int kKeyF4 = 115;
constexpr int kKeyF11 = 122;

// Shift states: 1 Shift, 2 Ctrl, 4 Alt.
constexpr int kShiftKey = 1;
constexpr int kCtrlKey = 2;
constexpr int kAltKey = 4;

// An SDL_Keycode to its virtual-key code; 0 for keys the game has no code for.
int VirtualKeyCode(int32_t sdlKey);
// SDL key modifiers to the shift state.
int ShiftState(uint16_t modifiers);

}  // namespace platform
