/*
 * Keeps one shell state object, made on first use, and returns each of its parts to its starting
 * values for a new session.
 */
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
    KeyedWindows = {};
    Notices.clear();
    NoticesTaken = false;
    NoticesShown = false;
    HowToPlayPage = 1;
    LastFinish = {};
    DailySent = false;
    DayTable = {};
    DailyRefusal.clear();
}
