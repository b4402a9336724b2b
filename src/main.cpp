// Korvane: opens the game window and shows the three bitmap fonts until the window is closed.
#include <string>

#include "engine/timing.h"
#include "platform/event_loop.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/graphics.h"

namespace {

class FontShowcase final : public platform::FormEvents {
  public:
    void CloseRequested() override { platform::QuitEventLoop(); }
    void Form_KeyDown(int& keyCode, int /*shift*/) override {
        if (keyCode == 27) platform::QuitEventLoop();
    }
};

void LoadFonts() {
    const char* sheets[3] = {"font14", "font12", "font22"};
    const int columns[3] = {16, 11, 11};
    const int rows[3] = {16, 1, 1};
    for (int f = 0; f < 3; ++f) {
        const std::string name = sheets[f];
        Fonts[static_cast<std::size_t>(f)].CreateFromFile(platform::DataFile("images/fonts/" + name + ".bmp"),
                                                          columns[f], rows[f], {}, platform::kMagenta);
        LoadFontWidths(name + ".ini", f);
    }
}

void DrawShowcase() {
    BackBuffer.CreateAtSize(platform::Window::kWidth, platform::Window::kHeight);
    platform::Canvas& back = BackBuffer.hDC();
    back.FillAll(platform::Rgb(236, 228, 206));
    back.Fill({0, 300, 800, 300}, platform::Rgb(40, 62, 84));
    DrawText("Korvane", 40, 40, back, 0);
    DrawText("The quick brown fox jumps over the lazy dog. 0123456789", 40, 70, back, 0);
    DrawText(
        "\xC5ngstr\xF6m, caf\xE9, na\xEFve, \xFC"
        "ber, se\xF1or, \xE6\xF8\xE5",
        40, 100, back, 0);
    DrawText("12:45", 40, 140, back, 2);
    DrawText("On a dark panel the same font still reads well.", 40, 340, back, 0);
    DrawText("9876543210", 40, 380, back, 2);
    // Font 1 is drawn cell by cell, as the score and clock counters do.
    const std::string digits = "0123456789:";
    int x = 40;
    for (char c : digits) {
        Fonts[1].TransparentDraw(back, x, 440, c - 47, true);
        x += FontWidths[static_cast<std::size_t>(c - 47)][1];
    }
    CopyToWindow(0, 0, platform::Window::kWidth, platform::Window::kHeight);
}

}  // namespace

int main() {
    InitClock();
    platform::Window& window = platform::MainWindow();
    if (!window.Open("Korvane", false)) return 1;
    platform::Canvas icon;
    if (icon.LoadBmp(platform::DataFile("images/icon.bmp"))) window.SetIcon(icon, platform::kMagenta);
    LoadFonts();
    DrawShowcase();
    FontShowcase form;
    platform::SetFormEvents(&form);
    platform::RunEventLoop();
    platform::SetFormEvents(nullptr);
    platform::ShutdownPlatform();
    return 0;
}
