#include "render/graphics.h"

#include "platform/window.h"

void CopyToWindow(int x, int y, int width, int height) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) return;
    window.Persistent().Blit(x, y, width, height, BackBuffer.hDC(), x, y);
    window.Screen().Blit(x, y, width, height, BackBuffer.hDC(), x, y);
}

void PresentSprite(cSpriteMotion& sprite) {
    platform::Window& window = platform::MainWindow();
    if (!window.IsOpen()) return;
    sprite.StageToScreen(window.Persistent(), BackBuffer.hDC());
    sprite.StageToScreen(window.Screen(), BackBuffer.hDC());
}
