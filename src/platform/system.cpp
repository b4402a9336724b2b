/*
 * Closes the main window first, then shuts down all of SDL.
 */
#include "platform/system.h"

#include <SDL.h>

#include "platform/window.h"

namespace platform {

void ShutdownPlatform() {
    MainWindow().Close();
    SDL_Quit();
}

}  // namespace platform
