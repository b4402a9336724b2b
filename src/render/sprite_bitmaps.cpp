/*
 * Holds a sheet picture, a one-bit mask and a one-cell work canvas. CreateFromFile and
 * CreateFromPicture fill the sheet, load or build the mask, then Finish sizes the cells and the
 * work canvas; a failure there frees all three. Each transparent draw passes the mask over the
 * destination and then ANDs the sheet cell, in place or on the work canvas.
 */
#include "render/sprite_bitmaps.h"

#include "render/gdi.h"

using platform::Canvas;
using platform::Pixel;
using platform::Rop;

void cSpriteBitmaps::CellOrigin(int cell, int& x, int& y) const {
    // Guards the division before Finish sets columns. Example: 4 columns and cell 6 give column 1,
    // row 1, i.e. (cellWidth, cellHeight).
    const int columns = columns_ > 0 ? columns_ : 1;
    x = ((cell - 1) % columns) * cellWidth_;
    y = ((cell - 1) / columns) * cellHeight_;
}

void cSpriteBitmaps::Draw(Canvas& dest, int x, int y, int cell, bool useWorkCanvas, MaskMode mode) {
    if (sprite_.IsEmpty()) return;
    int sx = 0, sy = 0;
    CellOrigin(cell, sx, sy);
    // The mask pass turns opaque pixels white (Paint) or inverts them (Invert) and leaves
    // transparent ones; ANDing the sheet, whose transparent pixels are white, then gives the
    // sprite there and keeps the destination elsewhere.
    const Rop maskRop = mode == MaskMode::Paint ? Rop::Paint : Rop::Invert;
    if (useWorkCanvas) {
        // Composing on the work canvas changes dest with a single copy instead of two passes.
        work_.Blit(0, 0, cellWidth_, cellHeight_, dest, x, y);
        work_.Blit(0, 0, cellWidth_, cellHeight_, mask_, sx, sy, maskRop);
        work_.Blit(0, 0, cellWidth_, cellHeight_, sprite_, sx, sy, Rop::And);
        dest.Blit(x, y, cellWidth_, cellHeight_, work_, 0, 0);
    } else {
        dest.Blit(x, y, cellWidth_, cellHeight_, mask_, sx, sy, maskRop);
        dest.Blit(x, y, cellWidth_, cellHeight_, sprite_, sx, sy, Rop::And);
    }
}

void cSpriteBitmaps::TransparentDraw(Canvas& dest, int x, int y, int cell, bool useWorkCanvas) {
    Draw(dest, x, y, cell, useWorkCanvas, MaskMode::Paint);
}

void cSpriteBitmaps::TransparentInvertDraw(Canvas& dest, int x, int y, int cell, bool useWorkCanvas) {
    Draw(dest, x, y, cell, useWorkCanvas, MaskMode::Invert);
}

void cSpriteBitmaps::TransparentStretchDraw(Canvas& dest, int x, int y, int cell, int insetX, int insetY,
                                            bool useWorkCanvas) {
    if (sprite_.IsEmpty()) return;
    int sx = 0, sy = 0;
    CellOrigin(cell, sx, sy);
    // Example: a 23-pixel cell with insets 3 is shrunk to 17 x 17 at x + 3.
    const int w = cellWidth_ - 2 * insetX;
    const int h = cellHeight_ - 2 * insetY;
    Canvas& target = useWorkCanvas ? work_ : dest;
    // On the work canvas the target is relative to its origin, so only the inset remains.
    const int tx = useWorkCanvas ? insetX : x + insetX;
    const int ty = useWorkCanvas ? insetY : y + insetY;
    if (useWorkCanvas) work_.Blit(0, 0, cellWidth_, cellHeight_, dest, x, y);
    target.StretchBlit(tx, ty, w, h, mask_, sx, sy, cellWidth_, cellHeight_, Rop::Paint);
    target.StretchBlit(tx, ty, w, h, sprite_, sx, sy, cellWidth_, cellHeight_, Rop::And);
    if (useWorkCanvas) dest.Blit(x, y, cellWidth_, cellHeight_, work_, 0, 0);
}

bool cSpriteBitmaps::BuildMask(int width, int height, Pixel keyColor) {
    if (!mask_.Create(width, height, true, platform::kWhite)) return false;
    if (keyColor == platform::kWhite) {
        // Colour to mono turns pixels equal to the back colour (white) into 1: XOR leaves 0 there.
        mask_.Blit(0, 0, width, height, sprite_, 0, 0, Rop::Invert);
        return true;
    }
    Canvas keyPixels;
    // The mono copy maps the back colour, set to keyColor just for it, to 1, so key pixels become
    // 1 here.
    if (!CreateWorkBitmap(true, keyPixels, width, height)) return false;
    const Pixel oldBack = sprite_.BackColor();
    sprite_.SetBackColor(keyColor);
    keyPixels.Blit(0, 0, width, height, sprite_, 0, 0);
    sprite_.SetBackColor(oldBack);
    sprite_.Blit(0, 0, width, height, keyPixels, 0, 0, Rop::Paint);  // key pixels turn white
    // The white mask XOR keyPixels leaves 0 at key pixels and 1 elsewhere, as in the white-key
    // case.
    mask_.Blit(0, 0, width, height, keyPixels, 0, 0, Rop::Invert);
    FreeWorkBitmap(keyPixels);
    return true;
}

bool cSpriteBitmaps::Finish(int cellColumns, int cellRows, bool maskOk) {
    if (!maskOk || cellColumns <= 0 || cellRows <= 0) {
        FreeResources();
        return false;
    }
    columns_ = cellColumns;
    rows_ = cellRows;
    // Division truncates: a 235-wide sheet with 10 columns gives 23-pixel cells and leaves its
    // last 5 columns unused.
    cellWidth_ = sprite_.Width() / cellColumns;
    cellHeight_ = sprite_.Height() / cellRows;
    if (!CreateWorkBitmap(false, work_, cellWidth_, cellHeight_)) {
        FreeResources();
        return false;
    }
    return true;
}

bool cSpriteBitmaps::CreateFromFile(const std::filesystem::path& sheet, int cellColumns, int cellRows,
                                    const std::filesystem::path& mask, Pixel keyColor) {
    // Freed first so a failed load leaves an empty sheet rather than the previous one.
    FreeResources();
    if (!LoadBitmapFromFile(sheet, sprite_)) return false;
    const bool maskOk = mask.empty() ? BuildMask(sprite_.Width(), sprite_.Height(), keyColor)
                                     : LoadBitmapFromFile(mask, mask_);
    return Finish(cellColumns, cellRows, maskOk);
}

bool cSpriteBitmaps::CreateFromPicture(const Canvas& picture, int cellColumns, int cellRows,
                                       const Canvas* maskPicture, Pixel keyColor) {
    FreeResources();
    if (!CopyPictureToBitmap(picture, sprite_)) return false;
    const bool maskOk = maskPicture ? CopyPictureToBitmap(*maskPicture, mask_)
                                    : BuildMask(sprite_.Width(), sprite_.Height(), keyColor);
    return Finish(cellColumns, cellRows, maskOk);
}

void cSpriteBitmaps::DirectBltSprite(Canvas& dest, int x, int y, int cell) const {
    int sx = 0, sy = 0;
    CellOrigin(cell, sx, sy);
    // Key pixels come out white when the mask was built from the key colour, since BuildMask
    // painted them white on the sheet.
    dest.Blit(x, y, cellWidth_, cellHeight_, sprite_, sx, sy);
}

void cSpriteBitmaps::FreeResources() {
    FreeWorkBitmap(sprite_);
    FreeWorkBitmap(mask_);
    FreeWorkBitmap(work_);
    // Zero columns make CellOrigin fall back to one column.
    cellWidth_ = cellHeight_ = columns_ = rows_ = 0;
}
