// Tiling a canvas with a picture.
#include "render/tile.h"

#include <gtest/gtest.h>

TEST(Tile, FillsTheTargetAndNeedsOneToLoadFiles) {
    platform::Canvas picture;
    picture.Create(3, 2);
    picture.FillAll(platform::Rgb(5, 6, 7));
    picture.SetPixel(0, 0, platform::Rgb(200, 0, 0));
    platform::Canvas target;
    target.Create(8, 5);
    cTile tile;
    tile.SetFilename("/nonexistent.bmp");
    EXPECT_EQ(tile.Filename(), "") << "no target yet: nothing happens";
    tile.SetPicture(picture);
    tile.Initialise(&target);
    tile.TileObject();
    // The 3 by 2 picture repeats from the target's top-left and is cut at the edges. Because 8 is
    // not a multiple of 3, column 7 shows the picture's column 1, and the red corner lands at x 0,
    // 3 and 6 on rows 0, 2 and 4.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            const platform::Pixel expected =
                (x % 3 == 0 && y % 2 == 0) ? platform::Rgb(200, 0, 0) : platform::Rgb(5, 6, 7);
            EXPECT_EQ(target.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}
