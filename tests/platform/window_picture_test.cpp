// What the window shows, read back from its output: the picture pixel for pixel at 1x, every pixel a
// square at 2x, the same output from the window surface as from SDL's renderer (the presenter the game
// used before) at 1x and 2x, for whole repaints and for changed areas alone, and full screen the smoothed
// picture on black bars. (That the smoothing is OpenGL's to the pixel is checked against the real OpenGL
// path on a virtual display, in the smoke tests: here SDL's renderer has no OpenGL.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/clock.h"
#include "platform/smooth_stretch.h"
#include "platform/window.h"
#include "support/game_window.h"

namespace {

// Every pixel its own colour, so a shifted or stretched copy cannot pass.
void DrawPattern(platform::Canvas& canvas, unsigned seed) {
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const unsigned v =
                (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u) ^ seed;
            canvas.SetPixel(x, y, v & 0xFFFFFFu);
        }
}

// Both presenters' output for the same pictures: a whole repaint, then two changed areas far apart.
struct Shown {
    platform::Canvas whole, changed;
};

Shown ShowWith(const char* renderer, int scale, bool fullScreen) {
    if (renderer) {
        setenv("KORVANE_RENDERER", renderer, 1);
    } else {
        unsetenv("KORVANE_RENDERER");
    }
    platform::Window& window = platform::MainWindow();
    window.SetScale(scale);
    EXPECT_TRUE(window.Open("Korvane", fullScreen));
    DrawPattern(window.Persistent(), 1);
    window.Repaint();
    Shown shown;
    EXPECT_TRUE(window.ReadShown(shown.whole));
    platform::Canvas patch;
    patch.Create(800, 600);
    DrawPattern(patch, 77);
    window.Screen().Blit(10, 20, 30, 40, patch, 10, 20);
    window.Screen().Blit(700, 500, 90, 7, patch, 700, 500);
    base::CurrentClock().SleepMs(50);  // past the next display refresh
    window.Present();
    EXPECT_FALSE(window.Screen().HasChanges());
    EXPECT_TRUE(window.ReadShown(shown.changed));
    unsetenv("KORVANE_RENDERER");
    return shown;
}

bool SamePixels(const platform::Canvas& a, const platform::Canvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

}  // namespace

TEST(WindowPicture, EveryPicturePixelBecomesAWholeSquare) {
    testing_support::GameWindow game;
    for (int scale : {1, 2}) {
        const Shown shown = ShowWith(nullptr, scale, false);
        ASSERT_EQ(shown.changed.Width(), 800 * scale);
        ASSERT_EQ(shown.changed.Height(), 600 * scale);
        const platform::Canvas& picture = platform::MainWindow().Screen();
        int wrong = 0;
        for (int y = 0; y < 600 * scale; ++y)
            for (int x = 0; x < 800 * scale; ++x)
                wrong += shown.changed.GetPixel(x, y) != picture.GetPixel(x / scale, y / scale);
        EXPECT_EQ(wrong, 0) << "at " << scale << "x";
    }
    platform::MainWindow().SetScale(1);
}

TEST(WindowPicture, WindowSurfaceShowsWhatTheRendererShowed) {
    testing_support::GameWindow game;
    struct Mode {
        int scale;
        bool fullScreen;
    };
    for (const Mode mode : {Mode{1, false}, Mode{2, false}}) {
        const Shown surface = ShowWith(nullptr, mode.scale, mode.fullScreen);
        const Shown renderer = ShowWith("accelerated", mode.scale, mode.fullScreen);
        EXPECT_TRUE(SamePixels(surface.whole, renderer.whole)) << mode.scale << "x, full " << mode.fullScreen;
        EXPECT_TRUE(SamePixels(surface.changed, renderer.changed))
            << mode.scale << "x, full " << mode.fullScreen;
    }
    platform::MainWindow().SetScale(1);
    platform::MainWindow().Open("Korvane", false);
}

TEST(WindowPicture, FullScreenIsTheSmoothedPictureOnBlackBars) {
    testing_support::GameWindow game;
    const Shown shown = ShowWith(nullptr, 1, true);
    const platform::Placement place = platform::FitPicture(shown.changed.Width(), shown.changed.Height());
    ASSERT_GT(place.w, 800);
    std::vector<platform::Pixel> smoothed(static_cast<std::size_t>(place.w) *
                                          static_cast<std::size_t>(place.h));
    platform::SmoothStretch(platform::MainWindow().Screen(), smoothed.data(), place.w, place.w, place.h);
    int wrong = 0;
    for (int y = 0; y < shown.changed.Height(); ++y) {
        for (int x = 0; x < shown.changed.Width(); ++x) {
            const bool inside =
                x >= place.x && x < place.x + place.w && y >= place.y && y < place.y + place.h;
            const platform::Pixel expected =
                inside ? smoothed[static_cast<std::size_t>((y - place.y) * place.w + (x - place.x))]
                       : platform::kBlack;
            wrong += shown.changed.GetPixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    platform::MainWindow().Open("Korvane", false);
}
