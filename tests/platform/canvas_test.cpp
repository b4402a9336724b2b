// Raster operations between colour and one-bit canvases.
#include "platform/canvas.h"

#include <gtest/gtest.h>

using platform::Canvas;
using platform::kBlack;
using platform::kWhite;
using platform::Rop;

TEST(Canvas, ColourToMonoAndBackFollowTheBackgroundRule) {
    Canvas colour, mono;
    colour.Create(3, 1);
    colour.SetPixel(0, 0, kWhite);
    colour.SetPixel(1, 0, platform::Rgb(1, 2, 3));
    colour.SetPixel(2, 0, platform::kMagenta);
    mono.Create(3, 1, true);
    mono.Blit(0, 0, 3, 1, colour, 0, 0);
    EXPECT_EQ(mono.GetPixel(0, 0), kWhite);
    EXPECT_EQ(mono.GetPixel(1, 0), kBlack);
    colour.SetBackColor(platform::kMagenta);
    mono.Blit(0, 0, 3, 1, colour, 0, 0);
    EXPECT_EQ(mono.GetPixel(0, 0), kBlack);
    EXPECT_EQ(mono.GetPixel(2, 0), kWhite);

    Canvas dest;
    dest.Create(3, 1);
    dest.FillAll(platform::Rgb(9, 9, 9));
    dest.Blit(0, 0, 3, 1, mono, 0, 0, Rop::Paint);  // 1 -> white, 0 -> black
    EXPECT_EQ(dest.GetPixel(0, 0), platform::Rgb(9, 9, 9));
    EXPECT_EQ(dest.GetPixel(2, 0), kWhite);
}

TEST(Canvas, BlitsClipAtEveryEdge) {
    Canvas src, dest;
    src.Create(4, 4);
    src.FillAll(platform::Rgb(50, 60, 70));
    dest.Create(5, 5);
    dest.Blit(-2, -2, 4, 4, src, 0, 0);
    dest.Blit(3, 3, 4, 4, src, 0, 0);
    dest.Blit(0, 4, 4, 4, src, 2, 3);
    EXPECT_EQ(dest.GetPixel(1, 1), platform::Rgb(50, 60, 70));
    EXPECT_EQ(dest.GetPixel(2, 2), kBlack);
    EXPECT_EQ(dest.GetPixel(4, 4), platform::Rgb(50, 60, 70));
    EXPECT_EQ(dest.GetPixel(1, 4), platform::Rgb(50, 60, 70));
    EXPECT_EQ(dest.GetPixel(2, 4), kBlack) << "source ran out at x 4";
    dest.Blit(0, 0, 5, 5, dest, 1, 1);  // overlapping self-copy reads the old pixels
    EXPECT_EQ(dest.GetPixel(0, 0), platform::Rgb(50, 60, 70));
    EXPECT_EQ(dest.GetPixel(1, 1), kBlack);
}
