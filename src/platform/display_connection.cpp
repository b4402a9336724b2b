#include "platform/display_connection.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::function<void()>& LostHandler() {
    static std::function<void()> handler;
    return handler;
}

void Say(const std::string& text) {
    const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    (void)written;  // nothing more can be done about a closed standard error
}

// Xlib calls this with its display pointer and ends the program if it returns; _exit skips the exit-time
// destructors, which would wait on the dead connection.
int ConnectionLost(void*) {
    Say("korvane: the display " + DisplayName() + " went away; the game was kept\n");
    if (LostHandler()) LostHandler()();
    _exit(1);
}

}  // namespace

void SetDisplayLostHandler(std::function<void()> handler) { LostHandler() = std::move(handler); }

bool VideoOnVisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !invisible || (asked && std::strstr(asked, driver));
}

void WatchDisplayConnection() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // SDL has loaded Xlib by now (linked or opened at run time); take its function from the loaded copy, so
    // the game needs no X library of its own.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    using IoErrorHandler = int (*)(void*);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(ConnectionLost);
    dlclose(xlib);
}

std::string DisplayName() {
    if (const char* x = std::getenv("DISPLAY"); x && *x) return x;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return wayland;
    return "";
}

}  // namespace platform
