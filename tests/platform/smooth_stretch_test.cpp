// The full-screen stretch on small pictures whose filtered values are worked out by hand.
#include "platform/smooth_stretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<platform::Pixel> Stretched(const std::vector<platform::Pixel>& row, int width) {
    platform::Canvas picture;
    picture.Create(static_cast<int>(row.size()), 1);
    for (int x = 0; x < static_cast<int>(row.size()); ++x)
        picture.SetPixel(x, 0, row[static_cast<std::size_t>(x)]);
    std::vector<platform::Pixel> out(static_cast<std::size_t>(width));
    platform::SmoothStretch(picture, out.data(), width, width, 1);
    return out;
}

}  // namespace

// Texel centres at half pixels with clamped edges give quarter weights at 2x; rounding is the same going
// up and going down, and each channel is filtered on its own.
TEST(SmoothStretch, RoundsEveryInterpolationTheSameWayUpAndDown) {
    using platform::Rgb;
    EXPECT_EQ(Stretched({Rgb(0, 0, 0), Rgb(255, 0, 0)}, 4),
              (std::vector<platform::Pixel>{Rgb(0, 0, 0), Rgb(64, 0, 0), Rgb(191, 0, 0), Rgb(255, 0, 0)}));
    EXPECT_EQ(
        Stretched({Rgb(0, 255, 10), Rgb(0, 0, 20)}, 4),
        (std::vector<platform::Pixel>{Rgb(0, 255, 10), Rgb(0, 191, 13), Rgb(0, 64, 18), Rgb(0, 0, 20)}));
    // 1.5x: the middle output pixel lies halfway between two source pixels.
    EXPECT_EQ(Stretched({Rgb(0, 0, 0), Rgb(0, 0, 100)}, 3),
              (std::vector<platform::Pixel>{Rgb(0, 0, 0), Rgb(0, 0, 50), Rgb(0, 0, 100)}));
}

// Rows are filtered across first and then between each other.
TEST(SmoothStretch, FiltersAcrossThenDown) {
    platform::Canvas picture;
    picture.Create(2, 2);
    picture.SetPixel(0, 0, platform::Rgb(0, 0, 0));
    picture.SetPixel(1, 0, platform::Rgb(0, 0, 200));
    picture.SetPixel(0, 1, platform::Rgb(0, 0, 100));
    picture.SetPixel(1, 1, platform::Rgb(0, 0, 100));
    std::vector<platform::Pixel> out(16);
    platform::SmoothStretch(picture, out.data(), 4, 4, 4);
    // Output (1, 1): across, 50 above and 100 below; then a quarter of the way down: 63.
    EXPECT_EQ(out[5], platform::Rgb(0, 0, 63));
    EXPECT_EQ(out[0], platform::Rgb(0, 0, 0));
    EXPECT_EQ(out[15], platform::Rgb(0, 0, 100));
}
