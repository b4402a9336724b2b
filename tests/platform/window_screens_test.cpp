// The game's own screens as the window shows them: the menu, a window over it and a level, read back from
// the window's output, equal the picture the game drew pixel for pixel (1x).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window.h"
#include "session/screen_state.h"
#include "shell/shell_fixture.h"
#include "window_kit/window_slots.h"

namespace {

class WindowScreens : public testing_support::ShellTest {
  protected:
    // Pixels of the output that differ from the screen picture, after the next display refresh.
    int DifferingPixels() {
        window_->Advance(50);
        platform::Window& window = platform::MainWindow();
        platform::Canvas shown;
        if (!window.ReadShown(shown) || shown.Width() != 800 || shown.Height() != 600) return -1;
        int differing = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) differing += shown.GetPixel(x, y) != window.Screen().GetPixel(x, y);
        return differing;
    }
};

TEST_F(WindowScreens, MenuWindowAndLevelShowExactlyThePicture) {
    StartGame();
    ASSERT_TRUE(InMenu);
    EXPECT_EQ(DifferingPixels(), 0) << "menu";
    ClickAt(144, 421, 3000);  // how to play
    ASSERT_TRUE(AnyWindowOpen());
    EXPECT_EQ(DifferingPixels(), 0) << "how-to-play window";
    window_->Key(SDLK_ESCAPE);
    window_->Advance(3000);
    StartNewGame();
    ASSERT_TRUE(InGame);
    EXPECT_EQ(DifferingPixels(), 0) << "level";
}

}  // namespace
