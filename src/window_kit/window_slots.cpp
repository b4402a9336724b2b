// The window slots: building the framed image, the title, showing with the opening animation, moving and
// closing.
#include "window_kit/window_slots.h"

#include <algorithm>
#include <cmath>

#include "engine/game_math.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "session/timing.h"
#include "window_kit/meaning_bubble_picture.h"

namespace {

constexpr int kFrame = kWindowFrame;
constexpr int kOrnamentGap = 8;  // between a title's ink and its ornaments

cEasySprite& Sprite(int slot) { return WindowSprites[static_cast<std::size_t>(slot)]; }
cBitmap& Image(int slot) { return WindowBitmaps[static_cast<std::size_t>(slot)]; }

// An opening window goes to the persistent image whole at once (a repaint shows it open) while the screen
// opens it row by row.
void StageToPersistent(int x, int y, int w, int h) {
    platform::Window& window = platform::MainWindow();
    // The persistent image gets the whole window at once, so a repaint during the animation shows
    // it fully open.
    if (window.IsOpen()) window.Persistent().Blit(x, y, w, h, BackBuffer.hDC(), x, y);
}

void StageToScreen(int x, int y, int w, int h, int fromY) {
    platform::Window& window = platform::MainWindow();
    if (window.IsOpen()) window.Screen().Blit(x, y, w, h, BackBuffer.hDC(), x, fromY);
}

// Runs one step for each half of the height. In the first 27 steps, the top and bottom rows of the
// window's image grow outward from the middle. After that, the top and bottom frame strips travel
// outward while the rows between them appear in place. Example: y 100 and h 200 give middle 200;
// at i = 99 the top strip sits at rows 100 to 126 and the bottom strip at rows 273 to 299. Each
// step waits 2 ms, and WaitAbort ends the loop early.
void AnimateOpening(const cEasySprite& sprite) {
    const int x = sprite.X();
    const int y = sprite.Y();
    const int w = sprite.Width();
    const int h = sprite.Height();
    const int middle = RoundHalfEven(y + h / 2.0);
    const int steps = RoundHalfEven(h / 2.0);
    // Only the window's own rows: with an odd height the two halves would reach one row past its bottom.
    const auto stage = [&](int top, int rows, int fromY) {
        const int first = std::max(top, y);
        const int end = std::min(top + rows, y + h);
        if (end > first) StageToScreen(x, first, w, end - first, fromY + first - top);
    };
    for (int i = 0; i < steps; ++i) {
        const double t0 = NowMs();
        if (i <= kFrame - 1) {
            stage(middle - i - 1, i + 1, y);
            stage(middle, i + 1, y + h - i - 1);
        } else {
            stage(middle + kFrame - 1 - i, 1, middle + kFrame - 1 - i);
            stage(middle + i - kFrame, 1, middle + i - kFrame);
            stage(middle - i - 1, kFrame, y);
            stage(middle + i - kFrame + 1, kFrame, y + h - kFrame);
        }
        WaitUntil(t0 + 2, false);
        if (IsSet(WaitAbort)) break;
    }
}

}  // namespace

bool WindowOpen(int slot) { return Sprite(slot).active(); }

int TopWindowSlot() {
    // Slot 1 lies over slot 0, so it is the top whenever it is open.
    if (WindowOpen(1)) return 1;
    if (WindowOpen(0)) return 0;
    return -1;
}

bool AnyWindowOpen() { return TopWindowSlot() >= 0; }

void CreateWindow(int slot, int width, int height, bool centre, int& x, int& y) {
    EnsureWindowArt();
    // Centring overwrites x and y: x is half the spare width, and y is 20 pixels above the centred
    // position, both rounded half-even. Without centring, the caller's x and y are used as given.
    if (centre) {
        x = RoundHalfEven((platform::Window::kWidth - width) / 2.0);
        y = RoundHalfEven((platform::Window::kHeight - height) / 2.0 - 20);
    }
    // A new window's keyboard focus starts at its first stop, whatever the last one in this slot was left at.
    if (slot < kWidgetSlots) Windows().Focus[static_cast<std::size_t>(slot)] = {};
    cBitmap& image = Image(slot);
    image.CreateAtSize(width, height);
    DrawWindowFrame(image.hDC(), width, height);
    cEasySprite& sprite = Sprite(slot);
    sprite.SetSpriteData(&image);
    sprite.Create();
    sprite.SetX(x);
    sprite.SetY(y);
}

void CreateCentredWindow(int slot, int width, int height) {
    int x = 0;
    int y = 0;
    CreateWindow(slot, width, height, true, x, y);
}

void DrawWindowTitle(int slot, TitlePicture title, int y) {
    if (title == TitlePicture::None) return;
    platform::Canvas& dc = Image(slot).hDC();
    const int width = Image(slot).Width();
    const int ink = ArtOf(title).inkWidth;
    // c is the left edge of the title's ink. The ornaments, cells 1 and 2, sit 8 pixels outside
    // the ink on either side, and the title cell is centred by cell width and drawn 3 pixels
    // higher.
    const int c = RoundHalfEven((width - ink) / 2.0);
    HeaderDecoSheet.TransparentDraw(dc, c - HeaderDecoSheet.CellWidth() - kOrnamentGap, y, 1, true);
    HeaderDecoSheet.TransparentDraw(dc, c + ink + kOrnamentGap, y, 2, true);
    HeaderSheet.TransparentDraw(dc, RoundHalfEven((width - HeaderSheet.CellWidth()) / 2.0), y - 3,
                                TitleCell(title), true);
}

void DrawWindowText(int slot, std::string_view text, int x, int y) {
    DrawText(text, x, y, Image(slot).hDC(), 0);
}

void DrawWindowTextCentred(int slot, std::string_view text, int y, int font) {
    const int x = RoundHalfEven((Image(slot).Width() - MeasureText(text, font)) / 2.0);
    DrawText(text, x, y, Image(slot).hDC(), font);
}

void ShowWindow(int slot, bool animate) {
    HideMeaningBubble();  // never under a window: it would come back when the window closes
    cEasySprite& sprite = Sprite(slot);
    platform::Canvas& stage = BackBuffer.hDC();
    // Re-showing without animation first puts back the background the sprite stored last time,
    // before storing the background again.
    if (!animate) sprite.RestoreBackground(stage);
    sprite.SetSpriteData(&Image(slot));
    sprite.StoreBackground(stage, sprite.X(), sprite.Y());
    sprite.DirectBltSprite(stage, sprite.X(), sprite.Y());
    const int x = sprite.X();
    const int y = sprite.Y();
    if (animate) {
        StageToPersistent(x, y, sprite.Width(), sprite.Height());
        AnimateOpening(sprite);
        // The final full copy shows the whole window even when WaitAbort cut the animation short.
        StageToScreen(x, y, sprite.Width(), sprite.Height(), y);
    } else {
        CopyToWindow(x, y, sprite.Width(), sprite.Height());
    }
    sprite.SetActive(true);
    platform::MainWindow().SetCursor(platform::Cursor::Arrow);
}

void RedrawWindow(int slot, int newX, int newY) {
    cEasySprite& sprite = Sprite(slot);
    platform::Canvas& stage = BackBuffer.hDC();
    const int oldX = sprite.X();
    const int oldY = sprite.Y();
    sprite.RestoreBackground(stage);
    // -1 keeps that coordinate as it is. Both the old and the new rectangles are copied, so the
    // area the window left is refreshed as well.
    if (newX != -1) sprite.SetX(newX);
    if (newY != -1) sprite.SetY(newY);
    sprite.StoreBackground(stage, sprite.X(), sprite.Y());
    sprite.DirectBltSprite(stage, sprite.X(), sprite.Y());
    CopyToWindow(oldX, oldY, sprite.Width(), sprite.Height());
    CopyToWindow(sprite.X(), sprite.Y(), sprite.Width(), sprite.Height());
}

void CloseWindow(int slot) {
    // Slots at or beyond kWidgetSlots have no widget tables to clear.
    if (slot < kWidgetSlots) {
        const std::size_t s = static_cast<std::size_t>(slot);
        for (ButtonEntry& b : Buttons[s]) b.InUse = kFalse;
        for (ButtonEntry& b : Buttons2[s]) b.InUse = kFalse;
        for (TextFieldEntry& f : TextFields[s]) f.InUse = kFalse;
        for (CheckBoxEntry& c : CheckBoxes[s]) c.InUse = kFalse;
        for (SliderEntry& l : Sliders[s]) l.InUse = kFalse;
    }
    cEasySprite& sprite = Sprite(slot);
    // Only an active window restores its background, using the last drawn position.
    if (sprite.active()) {
        sprite.RestoreBackground(BackBuffer.hDC());
        CopyToWindow(sprite.LastX(), sprite.LastY(), sprite.Width(), sprite.Height());
    }
    sprite.SetActive(false);
    platform::MainWindow().SetCursor(platform::Cursor::Arrow);
}
