// Sprite bookkeeping: positions, background save and restore, and what StageToScreen copies.
#include "render/sprite.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"

using platform::Canvas;
using platform::Pixel;

namespace {

// A stage whose every pixel tells its own coordinates, and a screen that starts black.
struct StageAndScreen {
    // Both canvases are 800 by 600, and the scans below read all 480000 pixels of the screen.
    Canvas stage, screen;
    StageAndScreen() {
        stage.Create(800, 600);
        screen.Create(800, 600);
        for (int y = 0; y < 600; ++y) {
            // Values start at 1, so no stage pixel is 0: (0,0) holds 1 and (799,599) holds 480000.
            // Any nonzero screen pixel therefore marks one that was copied.
            for (int x = 0; x < 800; ++x) stage.SetPixel(x, y, static_cast<Pixel>(1 + x + y * 800));
        }
    }
    // The bounding box of the pixels that were copied.
    platform::Rect Copied() const {
        platform::Rect box;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Grows the box by each nonzero screen pixel. Comparing its area with CopiedCount
                // shows whether the copy was one solid rectangle.
                if (screen.GetPixel(x, y) != 0) box = box.Union({x, y, 1, 1});
            }
        }
        return box;
    }
    int CopiedCount() const {
        int n = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) n += screen.GetPixel(x, y) != 0;
        }
        return n;
    }
};

cSpriteBitmaps& TwentyByTwentySheet() {
    // Built once and shared by every test here: a 40 by 20 picture in one non-white colour, split
    // into 2 columns and 1 row, gives two 20 by 20 cells.
    static cSpriteBitmaps sheet = [] {
        Canvas picture;
        picture.Create(40, 20);
        picture.FillAll(platform::Rgb(1, 2, 3));
        cSpriteBitmaps s;
        s.CreateFromPicture(picture, 2, 1, nullptr, platform::kWhite);
        return s;
    }();
    return sheet;
}

}  // namespace

TEST(Sprite, ShortMoveCopiesOneUnionRectangleLongMoveTwoCells) {
    StageAndScreen s;
    cSprite sprite;
    sprite.SetSpriteData(&TwentyByTwentySheet());
    sprite.Create();
    sprite.DirectBltSprite(s.stage, 100, 100, 1);
    // A move of 10 right and 5 down overlaps the old cell. One rectangle from (100,100) to
    // (130,125) covers both places: 30 by 25, 750 pixels.
    sprite.DirectBltSprite(s.stage, 110, 105, 1);
    EXPECT_FALSE(sprite.BltInTwo());
    sprite.StageToScreen(s.screen, s.stage);
    const platform::Rect box = s.Copied();
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.y, 100);
    EXPECT_EQ(box.w, 20 + 10);
    EXPECT_EQ(box.h, 20 + 5);
    EXPECT_EQ(s.CopiedCount(), 30 * 25);

    // A fresh black screen, but the sprite still remembers (110,105). Moving to (300,100) leaves
    // the two cells apart, so two 20 by 20 blocks are copied and the gap at (200,110) stays 0.
    StageAndScreen t;
    sprite.DirectBltSprite(t.stage, 300, 100, 1);
    EXPECT_TRUE(sprite.BltInTwo());
    sprite.StageToScreen(t.screen, t.stage);
    EXPECT_EQ(t.CopiedCount(), 2 * 20 * 20);
    EXPECT_EQ(t.screen.GetPixel(110, 105), t.stage.GetPixel(110, 105));
    EXPECT_EQ(t.screen.GetPixel(319, 119), t.stage.GetPixel(319, 119));
    EXPECT_EQ(t.screen.GetPixel(200, 110), 0u);
}

TEST(Sprite, FirstDrawCopiesOnlyTheNewPlace) {
    StageAndScreen s;
    cSprite sprite;
    sprite.SetSpriteData(&TwentyByTwentySheet());
    // Before any draw the previous place is a whole stage width and height off the top-left. The
    // first draw therefore copies only its new 20 by 20 cell.
    EXPECT_EQ(sprite.PreviousX(), -800);
    EXPECT_EQ(sprite.PreviousY(), -600);
    sprite.DirectBltSprite(s.stage, 5, 5, 1);
    EXPECT_TRUE(sprite.BltInTwo());
    sprite.StageToScreen(s.screen, s.stage);
    EXPECT_EQ(s.CopiedCount(), 20 * 20);
}

TEST(Sprite, BackgroundRestoresOnlyAfterStore) {
    Canvas stage;
    stage.Create(100, 100);
    stage.FillAll(platform::Rgb(10, 20, 30));
    cSprite sprite;
    sprite.SetSpriteData(&TwentyByTwentySheet());
    sprite.Create();
    sprite.DirectBltSprite(stage, 10, 10, 1);
    // (15,15) lies inside the 20 by 20 cell drawn at (10,10).
    const Pixel drawn = stage.GetPixel(15, 15);
    sprite.RestoreBackground(stage);
    EXPECT_EQ(stage.GetPixel(15, 15), drawn) << "nothing stored yet";

    stage.FillAll(platform::Rgb(10, 20, 30));
    sprite.StoreBackground(stage, 10, 10);
    sprite.DirectBltSprite(stage, 10, 10, 1);
    EXPECT_NE(stage.GetPixel(15, 15), platform::Rgb(10, 20, 30));
    sprite.RestoreBackground(stage);
    EXPECT_EQ(stage.GetPixel(15, 15), platform::Rgb(10, 20, 30));

    sprite.Create();  // a new background canvas forgets the stored one
    sprite.DirectBltSprite(stage, 10, 10, 1);
    sprite.RestoreBackground(stage);
    // With nothing stored since that Create, the restore leaves the sprite's own pixel, as on the
    // first pass.
    EXPECT_EQ(stage.GetPixel(15, 15), drawn);
}

TEST(Sprite, PositionsRoundHalvesToEven) {
    cSprite sprite;
    struct Case {
        double in;
        int out;
    };
    // Ties go to the even neighbour: 10.5 gives 10, 11.5 gives 12 and -2.5 gives -2, while 7.49 is
    // no tie and gives 7.
    for (const Case c : {Case{10.5, 10}, Case{11.5, 12}, Case{-2.5, -2}, Case{7.49, 7}}) {
        sprite.SetY1(c.in);
        EXPECT_EQ(sprite.Y(), c.out) << c.in;
        EXPECT_DOUBLE_EQ(sprite.Y1(), c.in);
        sprite.SetX1(c.in);
        EXPECT_EQ(sprite.X(), c.out) << c.in;
    }
    sprite.SetXDir(3);
    sprite.SetYDir(-2);
    sprite.SetY1(1.25);
    sprite.IncrementPosition();
    // IncrementPosition adds the direction to the exact position: 1.25 + (-2) = -0.75.
    EXPECT_DOUBLE_EQ(sprite.Y1(), -0.75);
}

TEST(EasySprite, DrawsWholeBitmapOpaque) {
    cBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateAtSize(30, 10));
    bitmap.hDC().FillAll(platform::kWhite);
    Canvas stage;
    stage.Create(100, 100);
    cEasySprite sprite;
    sprite.SetSpriteData(&bitmap);
    sprite.Create();
    EXPECT_EQ(sprite.Width(), 30);
    // The 30 by 10 bitmap is drawn whole from (50,50), covering x 50 to 79 and y 50 to 59. (80,59)
    // is the first column past it and keeps the canvas's black.
    sprite.DirectBltSprite(stage, 50, 50);
    EXPECT_EQ(stage.GetPixel(50, 50), platform::kWhite);
    EXPECT_EQ(stage.GetPixel(79, 59), platform::kWhite);
    EXPECT_EQ(stage.GetPixel(80, 59), platform::kBlack);
    EXPECT_EQ(sprite.LastX(), 50);
}
