// Raster operations between colour and one-bit canvases.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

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

// Column spans copy down all the rows, clipped sideways, in order; a spread column fills its width with
// each row's pixel; a source of another height is left out.
TEST(Canvas, ColumnSpansCopyDownTheRowsClippedAndInOrder) {
    Canvas source, curtain, shorter, dest;
    source.Create(4, 3);
    curtain.Create(1, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y,
                            platform::Rgb(1, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
        curtain.SetPixel(0, y, platform::Rgb(2, 0, static_cast<std::uint8_t>(y)));
    }
    shorter.Create(4, 2, false, kWhite);
    dest.Create(6, 3, false, kWhite);
    const std::array<platform::ColumnSpan, 4> spans{{
        {-1, 3, &source, 0},        // source columns 1 and 2 at 0 and 1
        {4, 5, &source, 1},         // source columns 1 and 2 at 4 and 5
        {1, 2, &curtain, 0, true},  // covers the first span's second column
        {0, 6, &shorter, 0},
    }};
    dest.CopyColumns(spans);
    const auto at = [&](int x, int y) { return dest.GetPixel(x, y); };
    for (std::uint8_t y = 0; y < 3; ++y) {
        EXPECT_EQ(at(0, y), platform::Rgb(1, 1, y));
        EXPECT_EQ(at(1, y), platform::Rgb(2, 0, y));
        EXPECT_EQ(at(2, y), platform::Rgb(2, 0, y));
        EXPECT_EQ(at(3, y), kWhite);
        EXPECT_EQ(at(4, y), platform::Rgb(1, 1, y));
        EXPECT_EQ(at(5, y), platform::Rgb(1, 2, y));
    }
}

// Sizes and positions near the int limits (a huge font width, a damaged saved word) clip instead of
// wrapping into reads and writes outside the pixels.
TEST(Canvas, ArithmeticNearTheIntLimitsClipsInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Canvas src, dest;
    src.Create(4, 4);
    src.FillAll(platform::Rgb(1, 2, 3));
    dest.Create(4, 4);
    dest.Blit(1, 2, kMax, kMax, src, 0, 0);
    EXPECT_EQ(dest.GetPixel(3, 3), platform::Rgb(1, 2, 3));
    EXPECT_EQ(dest.GetPixel(0, 3), kBlack);
    dest.FillAll(kBlack);
    dest.Blit(kMax - 1, 0, kMax, kMax, src, 0, 0);
    dest.Blit(0, 0, kMax, kMax, src, kMin, kMin);
    dest.Blit(kMin, kMin, kMax, kMax, src, kMax, kMax);
    dest.Blit(-2, 0, kMax, 1, src, kMax - 1, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.GetPixel(x, y), kBlack) << x << "," << y;
    }

    const platform::Rect wide{10, 0, kMax, 5};
    const platform::Rect screen{0, 0, 800, 600};
    EXPECT_EQ((std::array{wide.Intersect(screen).x, wide.Intersect(screen).w}), (std::array{10, 790}));
    const platform::Rect both = wide.Union({kMin, 0, 1, 1});
    EXPECT_EQ(both.x, kMin);
    EXPECT_EQ(both.w, kMax) << "saturates";
    EXPECT_FALSE(both.Empty());
}
