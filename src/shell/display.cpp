/*
 * Settles at start-up whether the game runs windowed or full screen, at what whole enlargement,
 * and where the window sits. DecideDisplayMode reads the stored settings, lays this run's
 * overrides over them, caps the scale and measures the desktop. FullScreenToStore later picks the
 * value to save, and ApplyDisplayMode brings the window into line with Settings.FullScreen.
 */
#include "shell/display.h"

#include <algorithm>

#include "shell/settings.h"

int32_t ChooseWindowScale(int32_t requested, platform::Size usable) {
    // Suppose the usable area holds the window twice across but only once down: fits is 1, and a
    // request of 3 or of 0 both give 1.
    const int32_t fits = std::max(
        1, std::min(usable.width / platform::Window::kWidth, usable.height / platform::Window::kHeight));
    return requested <= 0 ? fits : std::min(requested, fits);
}

void MeasureDesktop() {
    const platform::Size desktop = platform::Window::DesktopSize();
    Display.ScreenWidth = desktop.width;
    Display.ScreenHeight = desktop.height;
    const int32_t width = 800 * Display.WindowScale;
    const int32_t height = 600 * Display.WindowScale;
    // A 1920 x 1080 desktop at scale 2 gives a 1600 x 1200 window. Left is then 160, and top is 0
    // because the window is taller than the desktop.
    Display.WindowLeft = desktop.width > width ? (desktop.width - width) / 2 : 0;
    Display.WindowTop = desktop.height > height ? (desktop.height - height) / 2 : 0;
}

void DecideDisplayMode() {
    Settings.FullScreen = ReadFullScreenSetting();
    Display.StoredFullScreen = Settings.FullScreen;
    if (DisplayForThisRun.FullScreen) Settings.FullScreen = *DisplayForThisRun.FullScreen;
    Settings.WindowScale = ReadWindowScaleSetting();
    Display.WindowScale = ChooseWindowScale(DisplayForThisRun.WindowScale.value_or(Settings.WindowScale),
                                            platform::Window::DesktopUsableSize());
    platform::MainWindow().SetScale(Display.WindowScale);
    MeasureDesktop();
    const int32_t w = Display.ScreenWidth;
    const int32_t h = Display.ScreenHeight;
    Display.FullScreenForced = false;
    // A desktop smaller than the picture can only show it full screen. Exactly 800 x 600 also gets
    // full screen, but is not marked as forced.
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

bool FullScreenToStore() {
    if (Display.FullScreenForced) return false;
    // An override still in force means the player did not change it during the run, so the stored
    // choice is kept.
    if (DisplayForThisRun.FullScreen && Settings.FullScreen == *DisplayForThisRun.FullScreen) {
        return Display.StoredFullScreen;
    }
    return Settings.FullScreen;
}

void ApplyDisplayMode() {
    platform::Window& window = platform::MainWindow();
    if (window.FullScreen() != Settings.FullScreen) window.SetFullScreen(Settings.FullScreen);
}
