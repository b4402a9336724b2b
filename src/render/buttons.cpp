#include "render/buttons.h"

#include "platform/window.h"
#include "render/graphics.h"

bool ButtonHit(const ButtonEntry& button, float x, float y) {
    return x >= static_cast<float>(button.X) && y >= static_cast<float>(button.Y) &&
           x <= static_cast<float>(button.X + button.Width - 1) &&
           y <= static_cast<float>(button.Y + button.Height - 1);
}

void DrawButtonCell(cSpriteBitmaps& sheet, const ButtonEntry& button, int cell, bool alsoBackBuffer) {
    platform::Window& window = platform::MainWindow();
    if (alsoBackBuffer) sheet.TransparentDraw(BackBuffer.hDC(), button.X, button.Y, cell, true);
    sheet.TransparentDraw(window.Persistent(), button.X, button.Y, cell, true);
    sheet.TransparentDraw(window.Screen(), button.X, button.Y, cell, true);
}
