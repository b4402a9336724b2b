#pragma once
// SDL keys to the classic virtual-key codes the game's keyboard handler speaks.
#include <SDL_keycode.h>

namespace platform {

// 0 for keys the game has no code for.
int VirtualKeyCode(SDL_Keycode key);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Uint16 modifiers);

}  // namespace platform
