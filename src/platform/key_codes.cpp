/*
 * Translates SDL key codes and modifier masks into the game's virtual-key codes and shift bits:
 * letters, digits and F1 to F12 map by their offset within each run, other keys by an explicit
 * table, and unknown keys give 0.
 */
#include "platform/key_codes.h"

#include <SDL_keycode.h>

namespace platform {

int VirtualKeyCode(int32_t sdlKey) {
    const SDL_Keycode key = sdlKey;
    // Letters come out in upper case, so SDLK_c, two past SDLK_a, gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // SDL numbers F1 to F12 in a row, so F11 gives kKeyF1 + 10 = 122, the same as kKeyF11.
    if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE:
            return kKeyBack;
        case SDLK_TAB:
            return kKeyTab;
        // Both Enter keys share one code, and the left and right modifier keys below likewise
        // share one code each.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return kKeyReturn;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 17;
        case SDLK_LALT:
        case SDLK_RALT:
            return 18;
        case SDLK_PAUSE:
            return kKeyPause;
        case SDLK_ESCAPE:
            return kKeyEscape;
        case SDLK_SPACE:
            return kKeySpace;
        case SDLK_PAGEUP:
            return kKeyPageUp;
        case SDLK_PAGEDOWN:
            return kKeyPageDown;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return kKeyLeft;
        case SDLK_UP:
            return kKeyUp;
        case SDLK_RIGHT:
            return kKeyRight;
        case SDLK_DOWN:
            return kKeyDown;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        default:
            return 0;
    }
}

int ShiftState(uint16_t modifiers) {
    int shift = 0;
    // KMOD_SHIFT covers both Shift keys, so either one sets the Shift bit; the same holds for Ctrl
    // and Alt.
    if (modifiers & KMOD_SHIFT) shift |= kShiftKey;
    if (modifiers & KMOD_CTRL) shift |= kCtrlKey;
    if (modifiers & KMOD_ALT) shift |= kAltKey;
    return shift;
}

}  // namespace platform
