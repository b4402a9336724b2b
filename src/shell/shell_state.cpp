#include "shell/shell_state.h"

ShellState& Shell() {
    static ShellState state;
    return state;
}

void ShellState::Reset() {
    Settings = {};
    Display = {};
    Activation = {};
    Startup = {};
    Focus = {};
    WindowDrag = {};
    UploadPending = false;
    HowToPlayPage = 1;
}
