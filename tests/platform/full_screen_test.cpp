// Full screen: the window covers the desktop, the picture is scaled with its aspect kept, and pointer
// positions come back in picture pixels.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "support/game_window.h"

TEST(FullScreen, PointerPositionsMapBackToPicturePixels) {
    testing_support::GameWindow window;
    platform::Window& main = platform::MainWindow();
    const platform::Size desktop = platform::Window::DesktopSize();
    ASSERT_GT(desktop.width, 800);
    main.SetFullScreen(true);
    EXPECT_TRUE(main.FullScreen());
    const double scale = std::min(desktop.width / 800.0, desktop.height / 600.0);
    const double left = (desktop.width - 800 * scale) / 2;
    const double top = (desktop.height - 600 * scale) / 2;
    float x = 0, y = 0;
    main.MapToPicture(static_cast<float>(left + 400 * scale), static_cast<float>(top + 300 * scale), x, y);
    EXPECT_NEAR(x, 400, 1);
    EXPECT_NEAR(y, 300, 1);
    main.MapToPicture(static_cast<float>(left), static_cast<float>(top), x, y);
    EXPECT_NEAR(x, 0, 1);
    EXPECT_NEAR(y, 0, 1);

    main.SetFullScreen(false);
    main.MapToPicture(123, 456, x, y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 456);
}
