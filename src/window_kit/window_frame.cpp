/*
 * Paints the game's window art onto a canvas. DrawWindowFrame tiles the interior with
 * WindowBackground every 256 pixels, then lays edge pieces from MiscBitmap every 124 pixels along
 * the four sides, then stamps the four corners. Each later layer covers whatever the earlier one
 * drew past the frame's inner edge. ClearWindowInterior repaints one horizontal band with the same
 * tiling, so the band lines up with the tiles DrawWindowFrame laid.
 */
#include "window_kit/window_frame.h"

#include <algorithm>

#include "render/graphics.h"

namespace {

constexpr int kFrame = kWindowFrame;
constexpr int kTile = 256;       // the interior tile
constexpr int kEdgePiece = 124;  // length of an edge piece

void CopyPiece(platform::Canvas& dest, int dx, int dy, int sx, int sy, int w, int h) {
    dest.Blit(dx, dy, w, h, MiscBitmap.hDC(), sx, sy);
}

}  // namespace

void DrawWindowFrame(platform::Canvas& dc, int width, int height) {
    // A tile starts wherever its origin is still inside the frame, so the last column and row may
    // run onto the side and bottom frame; the edge pieces drawn next cover that overrun.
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
    // Corners come last so they cover the ends of the edge pieces that ran past the sides.
    CopyPiece(dc, 0, 0, 0, 23, kFrame, kFrame);
    CopyPiece(dc, width - kFrame, 0, 27, 23, kFrame, kFrame);
    CopyPiece(dc, 0, height - kFrame, 0, 50, kFrame, kFrame);
    CopyPiece(dc, width - kFrame, height - kFrame, 27, 50, kFrame, kFrame);
}

void ClearWindowInterior(platform::Canvas& dc, int width, int top, int height) {
    const platform::Canvas& tile = WindowBackground.hDC();
    for (int tx = kFrame; tx < width - kFrame; tx += kTile) {
        // Unlike DrawWindowFrame, this clips the last column at the right frame's inner edge,
        // because no frame is drawn over it afterwards.
        const int w = std::min(kTile, width - kFrame - tx);
        for (int y = top; y < top + height;) {
            // The tile row is taken from the distance below the top frame. Example: top 300 gives
            // (300 - 27) % 256 = 17, so h is at most 239 and the next band starts at 539, which is
            // a tile boundary (27 + 512).
            const int inTile = (y - kFrame) % kTile;
            const int h = std::min(kTile - inTile, top + height - y);
            dc.Blit(tx, y, w, h, tile, 0, inTile);
            y += h;
        }
    }
}
