/*
 * Keeps the one ScreenState, made on first call and shared by everyone.
 */
#include "session/screen_state.h"

ScreenState& Screens() {
    static ScreenState state;
    return state;
}
