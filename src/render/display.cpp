/*
 * Decides between a window and full screen from the desktop size. DecideDisplayMode reads the
 * stored setting and measures the desktop through MeasureDesktop. For a desktop narrower or
 * shorter than 800 x 600, or exactly that size, it turns full screen on and takes away the choice.
 * ApplyDisplayMode later switches the main window only when its state differs.
 */
#include "render/display.h"

#include "platform/window.h"
#include "shell/settings.h"

void MeasureDesktop() {
    const platform::Size desktop = platform::Window::DesktopSize();
    Display.ScreenWidth = desktop.width;
    Display.ScreenHeight = desktop.height;
    // A 1024-wide desktop puts the window at 112; one 800 wide or narrower puts it at 0.
    Display.WindowLeft = desktop.width > 800 ? (desktop.width - 800) / 2 : 0;
    Display.WindowTop = desktop.height > 600 ? (desktop.height - 600) / 2 : 0;
}

void DecideDisplayMode() {
    Settings.FullScreen = ReadFullScreenSetting();
    MeasureDesktop();
    const int32_t w = Display.ScreenWidth;
    const int32_t h = Display.ScreenHeight;
    Display.FullScreenForced = false;
    // Only a desktop too small for the window is marked forced; exactly 800 x 600 turns full
    // screen on without that mark.
    if (w < 800 || h < 600) {
        Display.FullScreenForced = true;
        Settings.FullScreen = true;
        Display.GameModeAvailable = false;
    } else if (w == 800 && h == 600) {
        Settings.FullScreen = true;
        Display.GameModeAvailable = false;
    } else {
        Display.GameModeAvailable = true;
    }
}

void ApplyDisplayMode() {
    platform::Window& window = platform::MainWindow();
    if (window.FullScreen() != Settings.FullScreen) window.SetFullScreen(Settings.FullScreen);
}
