/*
 * Asks SDL for the main window's system information and returns the Xlib connection's socket when
 * the window runs on X11; anything else gives -1.
 */
#include "platform/display_fd.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/window.h"

namespace platform {

int DisplayFd() {
    if (!MainWindow().IsOpen()) return -1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(MainWindow().Id()), &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

}  // namespace platform
