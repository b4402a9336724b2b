// Raster results of sprite sheets: key-colour masks, transparent draws, cell origins.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "render/sprite_bitmaps.h"

using platform::Canvas;
using platform::kBlack;
using platform::kMagenta;
using platform::kWhite;
using platform::Pixel;

namespace {

// None of these colours is a key colour. A grey pixel after a draw means the backdrop was left
// untouched, and red or blue means the sheet was drawn there.
constexpr Pixel kRed = platform::Rgb(200, 30, 30);
constexpr Pixel kBlue = platform::Rgb(20, 40, 220);
constexpr Pixel kGrey = platform::Rgb(90, 90, 90);

// A 2 x 1 sheet of 2 x 2 cells: cell 1 = red, key; white, black. Cell 2 = all blue.
Canvas SmallSheet(Pixel key) {
    // Cell 1 covers x 0 to 1 and cell 2 covers x 2 to 3. Only (1,0) takes the key colour, so with
    // a white key the white pixel at (0,1) is transparent as well.
    Canvas sheet;
    sheet.Create(4, 2);
    sheet.SetPixel(0, 0, kRed);
    sheet.SetPixel(1, 0, key);
    sheet.SetPixel(0, 1, kWhite);
    sheet.SetPixel(1, 1, kBlack);
    sheet.Fill({2, 0, 2, 2}, kBlue);
    return sheet;
}

// A 6 x 6 grey canvas; any pixel still grey after a draw was not written.
Canvas Backdrop() {
    Canvas dest;
    dest.Create(6, 6);
    dest.FillAll(kGrey);
    return dest;
}

}  // namespace

TEST(SpriteSheet, WhiteKeyMakesWhitePixelsTransparent) {
    cSpriteBitmaps sheet;
    ASSERT_TRUE(sheet.CreateFromPicture(SmallSheet(kWhite), 2, 1, nullptr, kWhite));
    // Both drawing paths, with useWork off and on, must give the same pixels.
    for (bool useWork : {false, true}) {
        Canvas dest = Backdrop();
        // Drawing cell 1 at (1,1) maps sheet pixel (0,0) to (1,1) and sheet pixel (1,1) to (2,2),
        // so (0,0) and (3,1) lie outside the cell.
        sheet.TransparentDraw(dest, 1, 1, 1, useWork);
        EXPECT_EQ(dest.GetPixel(1, 1), kRed);
        EXPECT_EQ(dest.GetPixel(2, 1), kGrey) << "key pixel";
        EXPECT_EQ(dest.GetPixel(1, 2), kGrey) << "white is the key";
        EXPECT_EQ(dest.GetPixel(2, 2), kBlack);
        EXPECT_EQ(dest.GetPixel(0, 0), kGrey) << "outside the cell";
        EXPECT_EQ(dest.GetPixel(3, 1), kGrey) << "outside the cell";
    }
}

TEST(SpriteSheet, MagentaKeyKeepsWhiteOpaque) {
    cSpriteBitmaps sheet;
    ASSERT_TRUE(sheet.CreateFromPicture(SmallSheet(kMagenta), 2, 1, nullptr, kMagenta));
    Canvas dest = Backdrop();
    sheet.TransparentDraw(dest, 0, 0, 1, true);
    EXPECT_EQ(dest.GetPixel(0, 0), kRed);
    EXPECT_EQ(dest.GetPixel(1, 0), kGrey) << "magenta is transparent";
    EXPECT_EQ(dest.GetPixel(0, 1), kWhite) << "white stays opaque";
    EXPECT_EQ(dest.GetPixel(1, 1), kBlack);
    // The sheet itself had its key pixels turned white, so an opaque copy shows white there.
    Canvas direct = Backdrop();
    sheet.DirectBltSprite(direct, 0, 0, 1);
    EXPECT_EQ(direct.GetPixel(1, 0), kWhite);
    EXPECT_EQ(direct.GetPixel(0, 0), kRed);
}

TEST(SpriteSheet, InvertDrawGivesSpriteAndNotDestination) {
    cSpriteBitmaps sheet;
    ASSERT_TRUE(sheet.CreateFromPicture(SmallSheet(kMagenta), 2, 1, nullptr, kMagenta));
    Canvas dest = Backdrop();
    sheet.TransparentInvertDraw(dest, 0, 0, 2, false);
    // Cell 2 is all blue drawn over grey. The expected pixel is blue AND NOT grey with the top
    // byte cleared, worked per channel: 20 and not 90 gives 4, 40 and not 90 gives 32, and 220 and
    // not 90 gives 132.
    EXPECT_EQ(dest.GetPixel(0, 0), kBlue & ~kGrey & 0xFFFFFFu);
    // Cell 1 drawn at (2,2) puts its magenta pixel (1,0) on (3,2).
    sheet.TransparentInvertDraw(dest, 2, 2, 1, true);
    EXPECT_EQ(dest.GetPixel(3, 2), kGrey) << "transparent pixels keep the destination";
}

TEST(SpriteSheet, StretchDrawShrinksIntoInsetRectangle) {
    Canvas picture;
    picture.Create(4, 4);
    picture.FillAll(kBlue);
    cSpriteBitmaps sheet;
    ASSERT_TRUE(sheet.CreateFromPicture(picture, 1, 1, nullptr, kMagenta));
    Canvas dest = Backdrop();
    // The 4 x 4 blue picture is a single cell. The results show a one-pixel inset inside a 4 x 4
    // area from (1,1): (2,2) and (3,3) turn blue, while (1,1) and (4,4) stay grey.
    sheet.TransparentStretchDraw(dest, 1, 1, 1, 1, 1, true);
    EXPECT_EQ(dest.GetPixel(1, 1), kGrey);
    EXPECT_EQ(dest.GetPixel(2, 2), kBlue);
    EXPECT_EQ(dest.GetPixel(3, 3), kBlue);
    EXPECT_EQ(dest.GetPixel(4, 4), kGrey);
}

TEST(SpriteSheet, CellGeometry) {
    Canvas picture;
    picture.Create(320, 320);
    cSpriteBitmaps sheet;
    // 320 / 16 gives 20 for both the cell width and the cell height.
    ASSERT_TRUE(sheet.CreateFromPicture(picture, 16, 16, nullptr, kWhite));
    EXPECT_EQ(sheet.CellWidth(), 20);
    EXPECT_EQ(sheet.CellHeight(), 20);
    struct Case {
        int cell, x, y;
    };
    // Cells are numbered from 1, row by row. Cell 16 ends the first row at x = 300, cell 17 starts
    // the second row at y = 20, and cell 256 is the last, at (300, 300).
    for (const Case c : {Case{1, 0, 0}, Case{16, 300, 0}, Case{17, 0, 20}, Case{256, 300, 300}}) {
        int x = -1, y = -1;
        sheet.CellOrigin(c.cell, x, y);
        EXPECT_EQ(x, c.x) << "cell " << c.cell;
        EXPECT_EQ(y, c.y) << "cell " << c.cell;
    }
    // Cell sizes truncate.
    picture.Create(100, 23);
    // 100 / 3 gives 33 and 23 / 2 gives 11, leaving one pixel column and one pixel row over.
    ASSERT_TRUE(sheet.CreateFromPicture(picture, 3, 2, nullptr, kWhite));
    EXPECT_EQ(sheet.CellWidth(), 33);
    EXPECT_EQ(sheet.CellHeight(), 11);
}
