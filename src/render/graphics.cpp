/*
 * Copies BackBuffer rectangles and sprites' changed areas to the main window's persistent image
 * and screen, and loads sprite sheets by data file name.
 */
#include "render/graphics.h"

#include "base/paths.h"
#include "platform/window.h"

void PaintWindow(const std::function<void(platform::Canvas&)>& draw) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) return;
    draw(window.Persistent());
    draw(window.Screen());
}

void CopyToWindow(int x, int y, int width, int height) {
    // The rectangle lands on the window at the same coordinates it has in BackBuffer.
    PaintWindow([&](platform::Canvas& dest) { dest.Blit(x, y, width, height, BackBuffer.hDC(), x, y); });
}

void PresentSprite(SpriteMotion& sprite) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) return;
    sprite.StageToScreen(window.Persistent(), BackBuffer.hDC());
    sprite.StageToScreen(window.Screen(), BackBuffer.hDC());
}

void LoadSheet(cSpriteBitmaps& sheet, const char* file, int columns, int rows, platform::Pixel key) {
    // An empty mask path makes the sheet build its mask from key.
    sheet.CreateFromFile(base::DataFile(file), columns, rows, {}, key);
}
