#pragma once
// The connection to the display server. Losing it (the X server crashed, the desktop session ended under
// the game) leaves nothing to draw on and nothing that can be closed politely: every call into the dead
// connection would wait for ever. A handler the game installs keeps what it must (it may not touch the
// window), a line on standard error says why, and the program ends at once.
#include <functional>
#include <string>

namespace platform {

// What runs when the display is lost, before the program ends with status 1.
void SetDisplayLostHandler(std::function<void()> handler);
// Whether video runs on a display a player can see. With no display reachable SDL falls back to its
// invisible drivers, which count only when asked for by name (SDL_VIDEODRIVER, as the tests do).
bool VideoOnVisibleDisplay();
// Watches the X connection once video has started on it; nothing for other video drivers.
void WatchDisplayConnection();
// The display the game asks for, for messages: $DISPLAY, else $WAYLAND_DISPLAY, else "" (none set).
std::string DisplayName();

}  // namespace platform
