#pragma once
// Every keyed window of the game in one table: its key, how it is built, and what its buttons do. A new
// window is a builder and a command handler in its family's file and one row here.
#include <cstdint>

#include "window_kit/window_key.h"

struct WindowEntry {
    WindowKey key;
    void (*open)();
    void (*onCommand)(int32_t command);
};

// The row of key; nullptr for WindowKey::None.
const WindowEntry* FindWindow(WindowKey key);
// Builds and shows the window of key.
void OpenWindow(WindowKey key);
// Carries out command for the window of key.
void RunWindowCommand(WindowKey key, int32_t command);
