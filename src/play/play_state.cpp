/*
 * Holds the one play screen state, made on first use.
 */
#include "play/play_state.h"

PlayScreenState& PlayScreen() {
    static PlayScreenState state;
    return state;
}
