// The window slots: building the framed image, the title, showing with the opening animation, moving and
// closing.
#include "render/dialog_window.h"

#include <cmath>

#include "engine/game_math.h"
#include "engine/timing.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/meaning_bubble_picture.h"

namespace {

// Rounds to nearest in the current rounding mode, which by default sends halves to the even
// neighbour: Round(2.5) is 2 and Round(3.5) is 4.
constexpr int kFrame = kWindowFrame;
constexpr int kTile = 256;       // the interior tile
constexpr int kEdgePiece = 124;  // length of an edge piece
constexpr int kOrnamentGap = 8;  // between a title's ink and its ornaments

// Visible width of each title picture, for placing the ornaments.
constexpr std::array<int, 15> kTitleInkWidths{0,   270, 178, 246, 198, 169, 212, 98,
                                              102, 166, 220, 168, 228, 74,  324};

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

cEasySprite& Sprite(int slot) { return WindowSprites[static_cast<std::size_t>(slot)]; }
cBitmap& Image(int slot) { return WindowBitmaps[static_cast<std::size_t>(slot)]; }

void CopyPiece(platform::Canvas& dest, int dx, int dy, int sx, int sy, int w, int h) {
    dest.Blit(dx, dy, w, h, MiscBitmap.hDC(), sx, sy);
}

// An opening window goes to the persistent image whole at once (a repaint shows it open) while the screen
// opens it row by row.
void StageToPersistent(int x, int y, int w, int h) {
    platform::Window& window = platform::MainWindow();
    if (window.IsOpen()) window.Persistent().Blit(x, y, w, h, BackBuffer.hDC(), x, y);
}

// Copies stage rows starting at fromY onto screen rows starting at y, in the same columns, so a
// band of the window can be shown away from its own place.
void StageToScreen(int x, int y, int w, int h, int fromY) {
    platform::Window& window = platform::MainWindow();
    if (window.IsOpen()) window.Screen().Blit(x, y, w, h, BackBuffer.hDC(), x, fromY);
}

// Opens the window from its middle row outward. While i is below kFrame, the top and bottom i + 1
// rows of the window show just above and just below the middle, so the two frame bands grow out of
// it; after that both bands slide apart one row a step and each row they leave behind is shown at
// its true place. With y 100 and h 200 the middle is 200, and at the last step, i 99, the bands
// reach rows 100 and 273, their final places.
void AnimateOpening(const cEasySprite& sprite) {
    const int x = sprite.X();
    const int y = sprite.Y();
    const int w = sprite.Width();
    const int h = sprite.Height();
    const int middle = Round(y + h / 2.0);
    const int steps = Round(h / 2.0);
    for (int i = 0; i < steps; ++i) {
        const double t0 = NowMs();
        if (i <= kFrame - 1) {
            StageToScreen(x, middle - i - 1, w, i + 1, y);
            StageToScreen(x, middle, w, i + 1, y + h - i - 1);
        } else {
            StageToScreen(x, middle + kFrame - 1 - i, w, 1, middle + kFrame - 1 - i);
            StageToScreen(x, middle + i - kFrame, w, 1, middle + i - kFrame);
            StageToScreen(x, middle - i - 1, w, kFrame, y);
            StageToScreen(x, middle + i - kFrame + 1, w, kFrame, y + h - kFrame);
        }
        // Each step is paced 2 ms from its own start, so slow copies use up the wait instead of
        // adding to it; WaitAbort ends the opening early and the full copy in ShowDialogWindow
        // completes the picture.
        WaitUntil(t0 + 2, false);
        if (IsSet(WaitAbort)) break;
    }
}

}  // namespace

bool DialogOpen(int slot) { return Sprite(slot).active(); }

// A confirmation in slot 1 sits over slot 0, so it is checked first; slot 2 never counts.
int TopDialogSlot() {
    if (DialogOpen(1)) return 1;
    if (DialogOpen(0)) return 0;
    return -1;
}

bool AnyDialogOpen() { return TopDialogSlot() >= 0; }

// With centre set, x and y are outputs: a window 100 pixels narrower and 100 shorter than the
// picture gets x 50 and y 30. Otherwise they are read as the position.
void CreateDialogWindow(int slot, int width, int height, bool centre, int& x, int& y) {
    if (centre) {
        x = Round((platform::Window::kWidth - width) / 2.0);
        y = Round((platform::Window::kHeight - height) / 2.0 - 20);
    }
    cBitmap& image = Image(slot);
    image.CreateAtSize(width, height);
    DrawWindowFrame(image.hDC(), width, height);
    cEasySprite& sprite = Sprite(slot);
    sprite.SetSpriteData(&image);
    sprite.Create();
    sprite.SetX(x);
    sprite.SetY(y);
}

// The order matters: interior tiles from kFrame in steps of 256, whose last may reach into the
// frame; then edge pieces of 124 that cover that, whose last may reach into a corner; then the
// corners, which cover those. Each loop runs while its start is at most width - kFrame - 1.
void DrawWindowFrame(platform::Canvas& dc, int width, int height) {
    for (int tx = kFrame; tx <= width - kFrame - 1; tx += kTile) {
        for (int ty = kFrame; ty <= height - kFrame - 1; ty += kTile)
            WindowBackground.RenderBitmap(dc, tx, ty, platform::Rop::Copy);
    }
    for (int ex = kFrame; ex <= width - kFrame - 1; ex += kEdgePiece) {
        CopyPiece(dc, ex, 0, 111, 0, kEdgePiece, kFrame);
        CopyPiece(dc, ex, height - kFrame, 111, 27, kEdgePiece, kFrame);
    }
    for (int ey = kFrame; ey <= height - kFrame - 1; ey += kEdgePiece) {
        CopyPiece(dc, 0, ey, 57, 0, kFrame, kEdgePiece);
        CopyPiece(dc, width - kFrame, ey, 84, 0, kFrame, kEdgePiece);
    }
    CopyPiece(dc, 0, 0, 0, 23, kFrame, kFrame);
    CopyPiece(dc, width - kFrame, 0, 27, 23, kFrame, kFrame);
    CopyPiece(dc, 0, height - kFrame, 0, 50, kFrame, kFrame);
    CopyPiece(dc, width - kFrame, height - kFrame, 27, 50, kFrame, kFrame);
}

void CreateCentredDialogWindow(int slot, int width, int height) {
    int x = 0;
    int y = 0;
    CreateDialogWindow(slot, width, height, true, x, y);
}

// c is the left edge of the centred ink, so the ornaments hug the ink rather than the cell: width
// 500 and title 7 (ink 98) give c 201, the right ornament at 307 and the left one ending at 193. A
// title outside 1..14 counts as ink 0, leaving the ornaments 16 pixels apart.
void DrawDialogTitle(int slot, int title, int y) {
    platform::Canvas& dc = Image(slot).hDC();
    const int width = Image(slot).Width();
    const int ink = title >= 1 && title <= 14 ? kTitleInkWidths[static_cast<std::size_t>(title)] : 0;
    const int c = Round((width - ink) / 2.0);
    HeaderDecoSheet.TransparentDraw(dc, c - HeaderDecoSheet.CellWidth() - kOrnamentGap, y, 1, true);
    HeaderDecoSheet.TransparentDraw(dc, c + ink + kOrnamentGap, y, 2, true);
    HeaderSheet.TransparentDraw(dc, Round((width - HeaderSheet.CellWidth()) / 2.0), y - 3, title, true);
}

void DrawDialogText(int slot, std::string_view text, int x, int y) {
    DrawText(text, x, y, Image(slot).hDC(), 0);
}

void DrawDialogTextCentred(int slot, std::string_view text, int y, int font) {
    const int x = Round((Image(slot).Width() - MeasureText(text, font)) / 2.0);
    DrawText(text, x, y, Image(slot).hDC(), font);
}

// The window image goes onto the stage over a freshly stored background first. When animated, the
// persistent image gets it whole while the screen opens it, and the full copy afterwards covers
// any rows an aborted animation skipped. SetActive comes last, so DialogOpen stays false during
// the opening.
void ShowDialogWindow(int slot, bool animate) {
    HideMeaningBubble();  // never under a window: it would come back when the window closes
    cEasySprite& sprite = Sprite(slot);
    platform::Canvas& stage = BackBuffer.hDC();
    if (!animate) sprite.RestoreBackground(stage);
    sprite.SetSpriteData(&Image(slot));
    sprite.StoreBackground(stage, sprite.X(), sprite.Y());
    sprite.DirectBltSprite(stage, sprite.X(), sprite.Y());
    const int x = sprite.X();
    const int y = sprite.Y();
    if (animate) {
        StageToPersistent(x, y, sprite.Width(), sprite.Height());
        AnimateOpening(sprite);
        StageToScreen(x, y, sprite.Width(), sprite.Height(), y);
    } else {
        CopyToWindow(x, y, sprite.Width(), sprite.Height());
    }
    sprite.SetActive(true);
    platform::MainWindow().SetCursor(platform::Cursor::Arrow);
}

// Both the old and the new rectangle are copied to the window, so the vacated area shows the
// restored background. A coordinate of -1 cannot be set, because -1 means keep.
void RedrawDialogWindow(int slot, int newX, int newY) {
    cEasySprite& sprite = Sprite(slot);
    platform::Canvas& stage = BackBuffer.hDC();
    const int oldX = sprite.X();
    const int oldY = sprite.Y();
    sprite.RestoreBackground(stage);
    if (newX != -1) sprite.SetX(newX);
    if (newY != -1) sprite.SetY(newY);
    sprite.StoreBackground(stage, sprite.X(), sprite.Y());
    sprite.DirectBltSprite(stage, sprite.X(), sprite.Y());
    CopyToWindow(oldX, oldY, sprite.Width(), sprite.Height());
    CopyToWindow(sprite.X(), sprite.Y(), sprite.Width(), sprite.Height());
}

// Slot 2 has no widget tables. A slot that is not open only has its tables cleared and the cursor
// reset; an open one has its last drawn rectangle restored from the stored background.
void CloseDialogWindow(int slot) {
    if (slot < kWidgetSlots) {
        const std::size_t s = static_cast<std::size_t>(slot);
        for (ButtonEntry& b : Buttons[s]) b.InUse = kFalse;
        for (ButtonEntry& b : Buttons2[s]) b.InUse = kFalse;
        for (TextFieldEntry& f : TextFields[s]) f.InUse = kFalse;
        for (CheckBoxEntry& c : CheckBoxes[s]) c.InUse = kFalse;
        for (SliderEntry& l : Sliders[s]) l.InUse = kFalse;
    }
    cEasySprite& sprite = Sprite(slot);
    if (sprite.active()) {
        sprite.RestoreBackground(BackBuffer.hDC());
        CopyToWindow(sprite.LastX(), sprite.LastY(), sprite.Width(), sprite.Height());
    }
    sprite.SetActive(false);
    platform::MainWindow().SetCursor(platform::Cursor::Arrow);
}
